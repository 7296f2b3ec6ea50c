#include "engine/graphics/text/Words.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace ox::Words
{
namespace
{

icu::Locale LocaleOf(std::string_view language)
{
    if (language == "zh-cn")
        return icu::Locale("zh", "CN");
    if (language == "zh-tw")
        return icu::Locale("zh", "TW");
    return icu::Locale(std::string(language).c_str());
}

/// Dictionary-based, and dear to make, so each thread keeps one for each language.
icu::BreakIterator* IteratorFor(std::string_view language)
{
    thread_local std::map<std::string, std::unique_ptr<icu::BreakIterator>, std::less<>> iterators;
    auto found = iterators.find(language);
    if (found == iterators.end())
    {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> iterator(
            icu::BreakIterator::createWordInstance(LocaleOf(language), status));
        if (U_FAILURE(status))
            iterator.reset();
        found = iterators.emplace(std::string(language), std::move(iterator)).first;
    }
    return found->second.get();
}

constexpr std::u32string_view ClosingMarks =
    U"、。，．,.：；:;！？!?）)]｝}〕〉》」』】〙〗〟’”｠»"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"ー々〻ゝゞヽヾ・…‥～〜%％";
constexpr std::u32string_view OpeningMarks = U"（([｛{〔〈《「『【〘〖〝‘“｟«";

} // namespace

bool AreUnspaced(std::string_view language)
{
    return language == "ja" || language == "zh-cn" || language == "zh-tw";
}

std::vector<bool> Boundaries(std::u32string_view text, std::string_view language)
{
    std::vector<bool> boundaries(text.size() + 1, false);
    boundaries.front() = boundaries.back() = true;
    const icu::UnicodeString utf16 =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    icu::BreakIterator* iterator = IteratorFor(language);
    if (!iterator)
    {
        std::fill(boundaries.begin(), boundaries.end(), true);
        return boundaries;
    }
    iterator->setText(utf16);

    // From the iterator's UTF-16 offsets to characters.
    int32_t unit = 0;
    std::size_t character = 0;
    for (int32_t boundary = iterator->first(); boundary != icu::BreakIterator::DONE; boundary = iterator->next())
    {
        for (; unit < boundary; ++character)
            unit += U16_LENGTH(static_cast<UChar32>(text[character]));
        boundaries[character] = true;
    }
    return boundaries;
}

bool MustNotStartLine(char32_t character)
{
    return ClosingMarks.find(character) != std::u32string_view::npos;
}

bool MustNotEndLine(char32_t character)
{
    return OpeningMarks.find(character) != std::u32string_view::npos;
}

} // namespace ox::Words
