#pragma once

#include <string_view>

namespace ox::Utility
{

/// Whether a name holds only digits, Latin letters, Hangul syllables, Chinese characters and kana. Its length and
/// banned words are the caller's concern.
bool CheckName(std::string_view name);
bool IsChinese(char32_t character);
/// Hiragana or katakana.
bool IsJapanese(char32_t character);

} // namespace ox::Utility
