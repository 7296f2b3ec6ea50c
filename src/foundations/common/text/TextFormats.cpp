/*
 * Turns numbers, times and colours into display text and back. The parsers replace a failed parse
 * by a default, so callers get no error to handle.
 */
#include "foundations/common/text/TextFormats.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "foundations/common/Collections.h"

#include <fmt/core.h>

#include <array>

namespace ox::Utility
{
namespace
{

constexpr std::array<std::string_view, 10> RomanNumerals{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

template <class Number>
std::string WithSign(Number value)
{
    // The minus sign comes from `ToString`; only the plus has to be added.
    return value == 0 ? "0" : (value > 0 ? "+" : "") + ToString(value);
}

} // namespace

std::string ToMoneyNum(std::int64_t money)
{
    return Format("{0:#,##0}", money);
}

std::string ToMoneyNum(std::string_view moneyInclude)
{
    // The digits must form one unbroken run. "1000 gold" gives 1000, whose text is then found and
    // replaced by "1,000"; "1000 of 2000" gives 10002000, which does not occur in the text, so
    // nothing changes.
    const int number = GetNumber(moneyInclude);
    return Replace(moneyInclude, ToString(number), ToMoneyNum(number));
}

int GetNumber(std::string_view numberInclude)
{
    std::string digits(numberInclude);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return ToInt(digits);
}

std::string ToSignedString(int value)
{
    return WithSign(value);
}

std::string ToSignedString(float value)
{
    return WithSign(value);
}

std::string ToRoman(int number)
{
    return number >= 1 && number <= std::ssize(RomanNumerals) ? std::string(RomanNumerals[number - 1]) : "";
}

int RomanToInt(std::string_view text)
{
    // "IV" has index 3 and gives 4.
    return GetIndex(RomanNumerals, text) + 1;
}

int ToInt(std::string_view text)
{
    return ParseInt(text).value_or(0);
}

float ToFloat(std::string_view text)
{
    return ParseFloat(text).value_or(0);
}

bool ToBool(std::string_view text)
{
    return ParseBool(text).value_or(false);
}

DateTime ParseDate(std::string_view text, DateTime fallback)
{
    return DateTime::Parse(text).value_or(fallback);
}

std::string RemoveQuotes(std::string_view text)
{
    return Replace(text, "\"", "");
}

std::string RemoveExtension(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    // `Replace` works on the whole path, so "a.png.png" becomes "a".
    return dot == path.npos ? std::string(path) : Replace(path, path.substr(dot), "");
}

std::string UnescapeLineBreaks(std::string_view text)
{
    return Replace(text, "\\n", "\n");
}

std::string ToSimpleTime(float seconds)
{
    // The `ox::` is needed, since the text parser `ToInt` of this namespace would hide the other
    // one. Minutes do not wrap at the hour: 3675 seconds give "61:15".
    const int whole = ox::ToInt(seconds);
    return Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

DateTime ConvertLongToDate(std::int64_t milliseconds)
{
    return {milliseconds};
}

std::string MakeDateString(std::int64_t milliseconds)
{
    const CalendarTime date = ConvertLongToDate(milliseconds).utc();
    return Format("{0:0000}-{1:00}-{2:00}", date.year, date.month, date.day);
}

std::string GetTimeStamp()
{
    const CalendarTime now = DateTime::Now().local();
    // Hours 0 and 12 both show as 12, and 17 shows as 5.
    const int hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    // Milliseconds are scaled to fill six digits, 250 becoming 250000, so the last three are
    // always 0.
    return Format("{0:00}.{1:00}.{2:00}.{3:000000}", hour, now.minute, now.second, now.millisecond * 1000);
}

std::string Coloring(std::string_view text, std::string_view color)
{
    // Stripping '#' first leaves exactly one in the tag, whichever way the colour was written.
    return fmt::format("<color=#{}>{}</color>", Replace(color, "#", ""), text);
}

std::string Coloring(std::string_view text, Color color)
{
    return Coloring(text, ToHex(color));
}

std::string ToHex(Color color)
{
    const auto byte = [](float channel) { return ox::ToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color ColorFrom(std::int64_t packed)
{
    // Keeps the low 32 bits, so a negative number works too: -1 reads as 0xFFFFFFFF.
    const auto bits = static_cast<std::uint32_t>(packed);
    // The opacity is the top byte: 0x80FF0000 gives 128 / 255, about 0.5.
    return Color::Hex(bits).WithAlpha(static_cast<float>(bits >> 24) / 255);
}

std::uint32_t ToColor(Color color)
{
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(RoundToInt(Clamp01(channel) * 255)); };
    // The clamp keeps each channel within its own 8 bits; a larger value would spill into its
    // neighbour. Opaque red gives 0xFFFF0000.
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Color MultipleRatio(Color color, float ratio)
{
    // The opacity is set last, so the ratio has no effect on it.
    return (color * ratio).WithAlpha(1);
}

bool CheckColor(Color a, Color b)
{
    return Approximately(a.r, b.r) && Approximately(a.g, b.g) && Approximately(a.b, b.b);
}

} // namespace ox::Utility
