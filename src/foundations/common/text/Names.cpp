/*
 * Decodes a name from UTF-8 and tests each code point against fixed Unicode ranges.
 */
#include "foundations/common/text/Names.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace ox::Utility
{
namespace
{

struct Block
{
    // Both ends belong to the block.
    char32_t first;
    char32_t last;

    bool Has(char32_t character) const { return character >= first && character <= last; }
};

constexpr Block Digits{'0', '9'};
constexpr Block Capitals{'A', 'Z'};
constexpr Block SmallLetters{'a', 'z'};
constexpr Block Hiragana{0x3040, 0x309F};
// The range takes in the long vowel mark U+30FC.
constexpr Block Katakana{0x30A0, 0x30FF};
constexpr Block Ideographs{0x4E00, 0x9FFF};
// Only whole syllables count: a single letter such as U+3131 lies outside and makes `CheckName`
// fail.
constexpr Block HangulSyllables{0xAC00, 0xD7A3};

bool IsAllowedInName(char32_t c)
{
    return Digits.Has(c) || Capitals.Has(c) || SmallLetters.Has(c) || HangulSyllables.Has(c) || IsChinese(c) ||
           IsJapanese(c);
}

} // namespace

bool CheckName(std::string_view name)
{
    // `all_of` holds for an empty range, so an empty name passes.
    return std::ranges::all_of(DecodeUtf8(name), IsAllowedInName);
}

bool IsChinese(char32_t character)
{
    return Ideographs.Has(character);
}

bool IsJapanese(char32_t character)
{
    return Hiragana.Has(character) || Katakana.Has(character);
}

} // namespace ox::Utility
