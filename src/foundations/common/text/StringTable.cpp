/*
 * Flattens the string elements into a list of entries and a map from each key to its entry's
 * index, so that several keys can share one text. `Find` goes through the map, `FindKey` scans the
 * list in file order.
 */
#include "foundations/common/text/StringTable.h"

#include "engine/core/Xml.h"
#include "foundations/common/text/TextFormats.h"

#include <algorithm>
#include <array>

namespace ox
{
namespace
{

/// An entry's keys are read up to the first of these that it lacks.
constexpr std::array KeyAttributes{"Key", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8", "Key9"};

} // namespace

StringTable::StringTable(XmlElement root, std::string_view locale)
{
    for (const XmlElement element : root.Descendants("String"))
    {
        Entry entry{.text = Utility::UnescapeLineBreaks(element.Child(locale).text())};
        for (const char* attribute : KeyAttributes)
        {
            const std::optional<std::string_view> key = element.Attribute(attribute);
            // An entry with Key and Key3 but no Key2 is known by Key alone.
            if (!key)
                break;
            // The index is the place the entry takes when it is pushed below. A key claimed by an
            // earlier entry is passed over, so `firstKey` is one that leads back to this entry.
            if (_entryByKey.emplace(*key, _entries.size()).second && entry.firstKey.empty())
                entry.firstKey = *key;
        }
        _entries.push_back(std::move(entry));
    }
}

std::optional<std::string> StringTable::Find(std::string_view key) const
{
    const auto found = _entryByKey.find(std::string(key));
    if (found == _entryByKey.end())
        return std::nullopt;
    return _entries[found->second].text;
}

std::string StringTable::FindKey(std::string_view text) const
{
    const auto found = std::ranges::find_if(
        _entries, [text](const Entry& entry) { return entry.text == text && !entry.firstKey.empty(); });
    return found == _entries.end() ? "" : found->firstKey;
}

} // namespace ox
