#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ox::Words
{

/// Whether the language writes its words without spaces between them, so that a dictionary must find them.
bool AreUnspaced(std::string_view language);

/// For each character of `text` and for its end, whether a word begins or ends there. Spaces, punctuation and symbols
/// stand apart from the words beside them. A language with spaces between its words is cut at each change between
/// letters and anything else.
std::vector<bool> Boundaries(std::u32string_view text, std::string_view language);

/// Closing brackets and punctuation, small kana and the long-vowel mark, which a line may not begin with.
bool MustNotStartLine(char32_t character);
/// Opening brackets and quotation marks.
bool MustNotEndLine(char32_t character);

} // namespace ox::Words
