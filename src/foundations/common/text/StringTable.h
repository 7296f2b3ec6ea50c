#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ox
{

class XmlElement;

/// The texts of one language by key. The first entry that names a key wins.
class StringTable
{
public:
    /// Reads the <String> elements below `root`. One without a child named `locale` has the empty text.
    StringTable(XmlElement root, std::string_view locale);

    int entryCount() const { return static_cast<int>(_entries.size()); }
    std::optional<std::string> Find(std::string_view key) const;
    /// The first key of the first entry with that text; empty when there is none.
    std::string FindKey(std::string_view text) const;

private:
    struct Entry
    {
        std::string firstKey;
        std::string text;
    };

    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t> _entryByKey;
};

} // namespace ox
