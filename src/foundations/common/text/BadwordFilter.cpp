/*
 * Splits a comma-separated list into trimmed, lower-cased words and looks for each of them in a
 * text as a plain substring.
 */
#include "foundations/common/text/BadwordFilter.h"

#include "engine/core/Format.h"
#include "engine/platform/Content.h"

#include <algorithm>

namespace ox
{

BadwordFilter::BadwordFilter(std::string_view list)
{
    for (const std::string& entry : Split(list, ','))
        if (const std::string_view word = Trim(entry); !word.empty())
            _badwords.push_back(ToLower(word));
    std::ranges::stable_sort(_badwords, {}, &std::string::size);
}

bool BadwordFilter::Bans(std::string_view text) const
{
    for (const std::string& word : _badwords)
    {
        // The words are sorted by size, so once one is longer than the text, all the later ones
        // are too.
        if (word.size() > text.size())
            break;
        if (text.find(word) != text.npos)
            return true;
    }
    return false;
}

const BadwordFilter& BadwordFilter::Packaged()
{
    // Built on the first call; the language makes other threads wait until that is finished.
    static const BadwordFilter filter(Content::Read("Datas/BannedKeywords.txt"));
    return filter;
}

} // namespace ox
