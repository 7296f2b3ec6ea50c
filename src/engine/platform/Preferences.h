#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Texts kept on the device between runs, by key.
namespace ox::Preferences
{
/// Loads the store from a folder. A damaged file is set aside under another name and the store starts empty.
/// Until a folder is given, the store lives in memory only.
void Open(const std::string& folder);

std::optional<std::string> Get(std::string_view key);
bool Has(std::string_view key);
void Set(std::string_view key, std::string value);
void Delete(std::string_view key);
void DeleteAll();

/// Writes the store if it has changed. The engine does so at the end of every frame.
void Flush();
} // namespace ox::Preferences
