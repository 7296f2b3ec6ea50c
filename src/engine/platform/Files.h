#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files on disk.
namespace ox::Files
{
/// None when the file cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Replaces a file by one that only its owner can read, making its folder when needed. A crash or power cut leaves
/// either the old bytes or the new. Throws std::system_error.
void WriteSafely(const std::string& path, std::string_view bytes);

/// Creates the file, empty, when there is none, and lets only its owner read or write it. Throws std::system_error.
void MakeOwnerOnly(const std::string& path);

/// Renames a damaged file, so that it is neither read again nor overwritten, and returns its new path.
std::string SetAside(const std::string& path);
} // namespace ox::Files
