#pragma once

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

// Numbers, times and colours as the screens show them, and lenient parsers for the way back.
namespace ox::Utility
{

/// "1,234,567"
std::string ToMoneyNum(std::int64_t money);
/// Groups the digits of the one number in a text: "1000 gold" becomes "1,000 gold".
std::string ToMoneyNum(std::string_view moneyInclude);
/// All the digits of a text, read as one number; 0 when there are none or too many.
int GetNumber(std::string_view numberInclude);
/// "+5", "-5" or "0".
std::string ToSignedString(int value);
std::string ToSignedString(float value);
/// From 1 to 10; empty for any other number.
std::string ToRoman(int number);
/// 0 for anything but "I" to "X".
int RomanToInt(std::string_view text);

/// 0 or false for a text that does not parse.
int ToInt(std::string_view text);
float ToFloat(std::string_view text);
bool ToBool(std::string_view text);
DateTime ParseDate(std::string_view text, DateTime fallback);
std::string RemoveQuotes(std::string_view text);
/// Removes every occurrence of the path's last extension.
std::string RemoveExtension(std::string_view path);
/// Turns each backslash followed by 'n' into a line break.
std::string UnescapeLineBreaks(std::string_view text);

/// "01:15": minutes and seconds.
std::string ToSimpleTime(float seconds);
/// How long ago, in words: days, or hours and minutes, or minutes, or "now".
std::string ToPrettyFormat(TimeSpan span);
/// The hours and minutes of the span in words, without its whole days.
std::string ToPrettyFormat2(TimeSpan span);
/// From milliseconds since 1970.
DateTime ConvertLongToDate(std::int64_t milliseconds);
/// "1970-01-01"
std::string MakeDateString(std::int64_t milliseconds);
/// The local time on the 12-hour clock: "05.07.09.250000".
std::string GetTimeStamp();

/// Wraps a text in colour markup. The colour is hex digits, with or without '#'.
std::string Coloring(std::string_view text, std::string_view color);
std::string Coloring(std::string_view text, Color color);
/// "#FF0000", without the opacity.
std::string ToHex(Color color);
/// From and to 0xAARRGGBB. Higher bits are ignored.
Color ColorFrom(std::int64_t packed);
std::uint32_t ToColor(Color color);
/// Red, green and blue times `ratio`, fully opaque.
Color MultipleRatio(Color color, float ratio);
/// Whether red, green and blue are about the same, whatever the opacity.
bool CheckColor(Color a, Color b);

constexpr Color Alpha(Color color, float alpha)
{
    return color.WithAlpha(alpha);
}

} // namespace ox::Utility
