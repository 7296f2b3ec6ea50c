/*
 * Stores values as text in `Preferences`, under a key that bears the account's prefix unless the
 * caller declines it. The typed getters and setters all pass through `FindString` and `SetString`.
 * Setting an account's key also notes it in a list, which `DeleteAccountKeys` later walks, so such
 * keys must be written through here and hold no line break.
 */
#include "account/player/ZorvPrefs.h"

#include "engine/core/Format.h"
#include "engine/core/Process.h"
#include "engine/platform/Preferences.h"

#include <algorithm>

#include <fmt/core.h>

namespace ox::ZorvPrefs
{
namespace
{

struct Prefix
{
    std::string text;
};

std::string StoredKey(std::string_view key, bool applyPrefix)
{
    return applyPrefix ? ToPrefixedKey(key) : std::string(key);
}

/// Names the list of the account's keys, one a line. The prefix alone cannot tell them: those of "ann" and of "anna"
/// begin alike.
std::string KeyListKey()
{
    return "KeysOf:" + keyPrefix();
}

std::vector<std::string> AccountKeys()
{
    const std::optional<std::string> list = Preferences::Get(KeyListKey());
    return list ? Split(*list, '\n') : std::vector<std::string>();
}

void NoteAccountKey(std::string_view key)
{
    // The list holds each key once and without its prefix, so a key that is set again leaves it
    // unchanged.
    std::vector<std::string> keys = AccountKeys();
    if (std::ranges::find(keys, key) != keys.end())
        return;

    keys.emplace_back(key);
    Preferences::Set(KeyListKey(), Join(keys, "\n"));
}

} // namespace

std::string& keyPrefix()
{
    // Callers get the text itself: assigning to it moves all later prefixed calls to another
    // account.
    return Process::Get<Prefix>().text;
}

std::string ToPrefixedKey(std::string_view key)
{
    return std::string(keyPrefix()).append(key);
}

int GetInt(std::string_view key, int defaultValue, bool applyPrefix)
{
    // An absent key reads as an empty text, which is no number, so it ends in the default as well.
    return ParseInt(GetString(key, "", applyPrefix)).value_or(defaultValue);
}

float GetFloat(std::string_view key, float defaultValue, bool applyPrefix)
{
    return ParseFloat(GetString(key, "", applyPrefix)).value_or(defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue, bool applyPrefix)
{
    return FindString(key, applyPrefix).value_or(std::string(defaultValue));
}

std::optional<std::string> FindString(std::string_view key, bool applyPrefix)
{
    return Preferences::Get(StoredKey(key, applyPrefix));
}

void SetInt(std::string_view key, int value, bool applyPrefix)
{
    SetString(key, std::to_string(value), applyPrefix);
}

void SetFloat(std::string_view key, float value, bool applyPrefix)
{
    // Writes the shortest text that reads back as the same float, such as "0.1".
    SetString(key, fmt::format("{}", value), applyPrefix);
}

void SetString(std::string_view key, std::string value, bool applyPrefix)
{
    // Noted before the value is stored, so that no stored key is missing from the list.
    if (applyPrefix)
        NoteAccountKey(key);
    Preferences::Set(StoredKey(key, applyPrefix), std::move(value));
}

bool HasKey(std::string_view key, bool applyPrefix)
{
    return Preferences::Has(StoredKey(key, applyPrefix));
}

void DeleteKey(std::string_view key, bool applyPrefix)
{
    Preferences::Delete(StoredKey(key, applyPrefix));
}

void DeleteAccountKeys()
{
    for (const std::string& key : AccountKeys())
        DeleteKey(key);
    // The list goes last, because it names the keys to delete. The prefix must still be that of
    // the account.
    Preferences::Delete(KeyListKey());
}

void DeleteAll()
{
    Preferences::DeleteAll();
}

void Save()
{
    Preferences::Flush();
}

} // namespace ox::ZorvPrefs
