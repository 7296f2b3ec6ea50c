#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Texts kept on the device between runs, by key. They are read and changed on the main thread; a thread of the
/// store's own writes them to disk.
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

/// Hands the store, if it has changed, to the writing thread and returns at once. A newer store replaces one that
/// still waits for its turn, so a slow disk takes only the newest. The engine does so at the end of every frame.
void WriteBehind();
/// Returns once the store is on disk, as it is now: it waits for a write that is under way and writes what has
/// changed since. For what must be on disk before the game goes on.
void Flush();

/// Lets a test hold the writing thread and see when a caller waits for it. Either function may be empty.
struct Watch
{
    /// On the writing thread, before it puts the text on disk.
    std::function<void(std::string_view text)> beforeWrite;
    /// On the caller's thread, before it waits for a write that is under way or waits its turn.
    std::function<void()> beforeWait;
};
void SetWatch(Watch watch);
} // namespace ox::Preferences
