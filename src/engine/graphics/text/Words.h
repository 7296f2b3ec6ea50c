#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ox::Words
{

/// Whether the language writes its words without spaces between them, so that a dictionary must find them.
bool AreUnspaced(std::string_view language);

/// Korean names written as two words, such as "최대 체력", which a line keeps together as a reader takes them for one.
std::span<const std::pair<std::u32string_view, std::u32string_view>> KoreanTwoWordNames();

/// For each character of `text` and for its end, whether a word begins or ends there. Spaces, punctuation and symbols
/// stand apart from the words beside them. A language with spaces between its words is cut at each change between
/// letters and anything else.
std::vector<bool> Boundaries(std::u32string_view text, std::string_view language);

/// How firmly the gap in front of a character holds the characters on either side together.
enum class Hold : std::uint8_t
{
    /// A line may break there.
    None,
    /// It lies inside a phrase, which a line keeps whole where it fits.
    Phrase,
    /// It lies between a Korean bound noun and the word before it, or a word of one syllable and the word after it,
    /// or inside a Latin name, which even a phrase wider than a line keeps together while it can.
    Word,
};

/// For each character of `text` and for its end, how firmly the gap in front of it holds a phrase together, the
/// unit that a reader expects a line to keep whole. A Japanese phrase is a word with the particles and endings after
/// it, a compound, a katakana run or a word with its number, and a Chinese one a compound or a word with the 的 or
/// 了 after it; models of phrases find them. In Korean, which breaks at spaces, a bound noun such as 수 or 번 and a
/// noun of one syllable such as 검 inside a sentence make a phrase with the words on both sides, a word of one
/// syllable that leads, such as 한, 이 or 준, with the word after it, and so do the two words of a name such as
/// 최대 체력. In English an article makes one with the word after it. Outside English, Latin words in a
/// row, such as a font's name, make one. Empty for a language without phrases.
std::vector<Hold> Phrases(std::u32string_view text, std::string_view language);

/// Sets the marks that Latin text writes narrow, such as "(" or "!", at full width where the nearest letter on
/// either side is kana or an ideograph, as Japanese and Chinese print them: "(3ステージの間)" becomes
/// "（3ステージの間）". A space after a full-width colon, comma or closing bracket, or before an opening one, which
/// carry their own blank, becomes a space of no width. Returns whether it changed any.
bool WidenMarks(std::u32string& text);

/// A space that shows nothing but where a line may break.
inline constexpr char32_t ZeroWidthSpace = U'\u200b';

/// A blank, a control character or the ideographic space.
bool IsSpace(char32_t character);
/// A precomposed Korean syllable.
bool IsHangul(char32_t character);
/// Closing brackets and punctuation, small kana and the long-vowel mark, which a line may not begin with.
bool MustNotStartLine(char32_t character);
/// Opening brackets and quotation marks.
bool MustNotEndLine(char32_t character);

} // namespace ox::Words
