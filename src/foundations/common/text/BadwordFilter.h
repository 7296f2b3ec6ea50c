#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ox
{

/// The words that a name may not hold. Any thread may ask.
class BadwordFilter
{
public:
    /// Reads the game's list, Datas/BannedKeywords.txt, once.
    static void Init() { Packaged(); }
    /// Whether the text holds a word of the game's list.
    static bool Contains(std::string_view text) { return Packaged().Bans(text); }

    /// From words separated by commas.
    explicit BadwordFilter(std::string_view list);
    /// The words are kept in lower case; the text is taken as it is.
    bool Bans(std::string_view text) const;

private:
    static const BadwordFilter& Packaged();

    /// Shortest first.
    std::vector<std::string> _badwords;
};

} // namespace ox
