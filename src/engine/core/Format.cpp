/*
 * Turns values into text, reads numbers back out of text, and cuts or converts UTF-8 strings.
 * FormatList walks a pattern and hands the inside of each placeholder to Fill, which prints the
 * argument through PrintArg or picks a word form through ChooseForm; FillNamed shares ChooseForm
 * for placeholders that carry a name. Number patterns are applied to printed decimal digits, never
 * by arithmetic on the value. The UTF-8 functions that read text all go through TakeCodePoint, so
 * they agree on what counts as one character. No state is kept between calls, and malformed input
 * comes back as an empty optional, as unchanged text or as U+FFFD.
 */
#include "engine/core/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace ox
{
namespace
{
constexpr std::string_view WhiteSpace = " \t\r\n";

// Succeeds only when the whole trimmed text is one number that fits T; "12a", an empty text and an
// overflow all give none. An unsigned T also refuses a minus sign, which Fill relies on for
// argument indexes.
template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // std::from_chars does not accept a leading plus, so it is dropped here. "+-5" keeps its plus
    // and therefore fails, where dropping it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    T number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // A stop before the end means that something other than the number follows it.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return number;
}

/// The digits that a pattern such as "#,##0.0#" asks for.
struct DigitPattern
{
    // For "#,##0.0#" this gives grouped, one whole digit at least, and one to two decimals.
    // Without a point the fraction is empty and the number is rounded to a whole one.
    explicit DigitPattern(std::string_view pattern)
    {
        const std::string_view whole = pattern.substr(0, pattern.find('.'));
        // Begins with the point itself, which the counts below ignore.
        const std::string_view fraction = pattern.substr(whole.size());
        grouped = whole.find(',') != whole.npos;
        minWhole = std::ranges::count(whole, '0');
        minFraction = std::ranges::count(fraction, '0');
        maxFraction = minFraction + std::ranges::count(fraction, '#');
    }

    bool grouped;
    std::size_t minWhole, minFraction, maxFraction;
};

/// Rounds a plain decimal number without sign to `places` decimals and gives its digits without the point.
/// Working on the printed digits makes 2.675 round up, as whoever wrote that number expects.
std::string RoundDigits(std::string_view number, std::size_t places)
{
    const std::size_t point = std::min(number.find('.'), number.size());
    // The extra zero in front gives a carry out of the highest digit a place to go: 9.99 to one
    // decimal starts as "0999" and ends as "100", which is 10.0.
    std::string digits = "0" + Replace(number, ".", "");
    // Keeps the whole digits, the wanted decimals and one more that decides the rounding. A number
    // with fewer decimals is padded with zeros.
    digits.resize(1 + point + places + 1, '0');

    bool carry = digits.back() >= '5';
    digits.pop_back();
    // Carries from right to left through the nines. The zero in front is never a nine, so the loop
    // ends before it can run off the string.
    for (auto digit = digits.rbegin(); carry; ++digit)
    {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    return digits;
}

// Lays out a plain decimal number, with an optional minus, by the pattern. With "#,##0.0#",
// "-1234.5" is rounded to "0123450", split into "01234" and "50", and ends as "-1,234.5".
std::string ApplyPattern(std::string_view number, const DigitPattern& pattern)
{
    const bool negative = number.starts_with('-');
    const std::string digits = RoundDigits(number.substr(negative), pattern.maxFraction);
    std::string whole = digits.substr(0, digits.size() - pattern.maxFraction);
    std::string fraction = digits.substr(whole.size());

    // Drops the spare zero of RoundDigits along with any other leading ones. A whole part of zero
    // becomes empty here, and only the zeros that the pattern demands come back, so "#.0" shows
    // 0.5 as ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, pattern.minWhole - std::min(pattern.minWhole, whole.size()), '0');
    // Works from the right, so that a comma already inserted does not shift the places still to
    // come: 1234567 gets one at 4, then one at 1. The index is signed because it may fall below
    // zero.
    for (int at = static_cast<int>(whole.size()) - 3; pattern.grouped && at > 0; at -= 3)
        whole.insert(at, 1, ',');
    while (fraction.size() > pattern.minFraction && fraction.back() == '0')
        fraction.pop_back();

    // The sign depends on the rounded digits: -0.004 with "0.00" shows "0.00", not "-0.00".
    const bool showSign = negative && digits.find_first_not_of('0') != digits.npos;
    return (showSign ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

// Digit patterns have no effect on a text argument.
std::string Print(const std::string& text, std::string_view)
{
    return text;
}

std::string Print(std::int64_t number, std::string_view pattern)
{
    const std::string plain = std::to_string(number);
    return pattern.empty() ? plain : ApplyPattern(plain, DigitPattern(pattern));
}

// Without a pattern the result has at most 7 or 15 significant digits, few enough to hide binary
// noise such as that of 0.1 + 0.2. Infinity and NaN take this path even with a pattern, as they
// have no digits to lay out.
template <std::floating_point T>
std::string Print(T number, std::string_view pattern)
{
    constexpr int SignificantDigits = std::is_same_v<T, float> ? 7 : 15;
    // Swapping any zero for T() removes the sign of a negative zero.
    if (pattern.empty() || !std::isfinite(number))
        return fmt::format("{:.{}G}", number == 0 ? T() : number, SignificantDigits);

    // Fixed notation writes out every place, over 300 characters for the largest and smallest
    // doubles, so the buffer has to be this long.
    char plain[400];
    // Without a precision, to_chars gives the shortest digits that read back as the same T.
    // RoundDigits therefore sees "2.675" and not the binary value slightly below it.
    const auto result = std::to_chars(std::begin(plain), std::end(plain), number, std::chars_format::fixed);
    return ApplyPattern({plain, result.ptr}, DigitPattern(pattern));
}

std::string PrintArg(const FormatArg& arg, std::string_view pattern)
{
    return std::visit([&](const auto& value) { return Print(value, pattern); }, arg.value);
}

/// The number that a text shows, markup aside: "<color=#fd2>+1</color>" shows 1. None when it shows no number.
std::optional<double> NumberShown(std::string_view text)
{
    std::string plain;
    // Each pass keeps what stands before a tag and skips the tag. A "<" that is never closed drops
    // the rest of the text.
    for (std::size_t tag; (tag = text.find('<')) != text.npos;)
    {
        plain.append(text.substr(0, tag));
        const std::size_t end = text.find('>', tag);
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
    }
    plain.append(text);
    const std::size_t start = plain.find_first_of("0123456789");
    if (start == plain.npos)
        return std::nullopt;
    // "1,000" is a thousand, not one: a comma before three digits groups them.
    const auto isDigit = [&](std::size_t at) { return at < plain.size() && plain[at] >= '0' && plain[at] <= '9'; };
    // Everything from the first digit on is copied, apart from grouping commas; from_chars then
    // stops by itself at the first character that cannot belong to the number. "1,000 gold" gives
    // 1000, while "1,2" gives 1.
    std::string digits;
    for (std::size_t at = start; at < plain.size(); ++at)
        if (plain[at] != ',' || !isDigit(at + 1) || !isDigit(at + 2) || !isDigit(at + 3) || isDigit(at + 4))
            digits += plain[at];
    double number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return start > 0 && plain[start - 1] == '-' ? -number : number;
}

/// The form with each "#" outside markup replaced by the count as shown: "<color=#fd2>" keeps its colour.
std::string PutCount(std::string_view form, std::string_view shown)
{
    std::string result;
    bool inTag = false;
    for (const char c : form)
    {
        // The closing ">" already counts as outside, which is harmless since it is not a "#".
        inTag = c == '<' || (inTag && c != '>');
        if (c == '#' && !inTag)
            result += shown;
        else
            result += c;
    }
    return result;
}

// The number that decides the word form. Only a text can lack one.
std::optional<double> CountOf(const FormatArg& arg)
{
    if (const auto* text = std::get_if<std::string>(&arg.value))
        return NumberShown(*text);
    if (const auto* number = std::get_if<std::int64_t>(&arg.value))
        return static_cast<double>(*number);
    if (const auto* number = std::get_if<float>(&arg.value))
        return *number;
    return std::get<double>(arg.value);
}

/// "one|other", or "none|one|other": the form that goes with the count, its "#" replaced by the count as shown. None
/// without a bar, or with more than two.
std::optional<std::string> ChooseForm(std::string_view forms, std::optional<double> count, std::string_view shown)
{
    std::size_t bar = forms.find('|');
    if (bar == forms.npos)
        return std::nullopt;
    if (const std::size_t second = forms.find('|', bar + 1); second != forms.npos)
    {
        if (forms.find('|', second + 1) != forms.npos)
            return std::nullopt;
        // An empty count equals neither 0.0 nor 1.0, so a text that shows no number gets the last
        // form.
        if (count == 0.0)
            return PutCount(forms.substr(0, bar), shown);
        // Cuts off the "none" form and moves the bar to match, leaving the two-form case. In "no
        // hit|a hit|# hits" the bars are at 6 and 12; once 7 characters are gone, the remaining
        // bar is at 12 - 6 - 1 = 5.
        forms.remove_prefix(bar + 1);
        bar = second - bar - 1;
    }
    return PutCount(count == 1.0 ? forms.substr(0, bar) : forms.substr(bar + 1), shown);
}

/// The text for the inside of a placeholder, such as "0", "1:00" or "0|foe|foes"; none when it is not a valid one.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args)
{
    // The bar is looked for before the colon, so the word forms may contain colons.
    if (const std::size_t bar = placeholder.find('|'); bar != placeholder.npos)
    {
        const std::optional<std::size_t> index = ParseNumber<std::size_t>(placeholder.substr(0, bar));
        if (!index || *index >= args.size())
            return std::nullopt;
        return ChooseForm(placeholder.substr(bar + 1), CountOf(args[*index]), PrintArg(args[*index], ""));
    }
    const std::size_t colon = placeholder.find(':');
    const std::optional<std::size_t> index = ParseNumber<std::size_t>(placeholder.substr(0, colon));
    const std::string_view pattern = colon == placeholder.npos ? "" : placeholder.substr(colon + 1);
    // Any other character in the pattern makes the placeholder invalid, and FormatList then leaves
    // it in the text.
    if (!index || *index >= args.size() || pattern.find_first_not_of("0#,.") != pattern.npos)
        return std::nullopt;
    return PrintArg(args[*index], pattern);
}

/// Takes the first code point off a text that is not empty.
char32_t TakeCodePoint(std::string_view& text)
{
    constexpr char32_t Replacement = 0xFFFD;
    constexpr char32_t LowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    // The number of leading one bits is the length of the sequence: none for ASCII, one for a
    // stray continuation byte, two to four for a lead byte.
    const std::size_t length = std::countl_one(lead);
    // Only the lead byte is taken until the whole sequence has proved valid. After a failure the
    // next call starts at the following byte, so a good character behind a broken one survives,
    // and every call makes progress.
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return Replacement;

    // Keeps the payload bits of the lead byte. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1))
    {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses values written with more bytes than they need, such as C0 80 for zero, values beyond
    // Unicode's range, and surrogates.
    if (code < LowestOfLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return Replacement;
    text.remove_prefix(length - 1);
    return code;
}

int Utf16Units(char32_t code)
{
    return code > 0xFFFF ? 2 : 1;
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

// Goes through the pattern once from left to right. Filled-in text goes straight to the result, so
// braces within an argument are never taken for placeholders.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string result;
    while (!pattern.empty())
    {
        const bool escaped = pattern.starts_with("{{") || pattern.starts_with("}}");
        const std::size_t close = !escaped && pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        if (const auto filled = close != pattern.npos ? Fill(pattern.substr(1, close - 1), args) : std::nullopt)
        {
            result += *filled;
            pattern.remove_prefix(close + 1);
            continue;
        }
        // Copies one character: an ordinary one, half of a doubled brace, or the opening brace of
        // a placeholder that could not be filled. In that last case the scan goes on right behind
        // the brace.
        result += pattern.front();
        pattern.remove_prefix(escaped ? 2 : 1);
    }
    return result;
}

// Matches "{name" first and then looks at the next character, so a longer name that merely begins
// with this one is left alone. Invalid forms also stay as they are.
std::string FillNamed(std::string_view text, std::string_view name, std::string_view shown, double count)
{
    const std::string opening = "{" + std::string(name);
    std::string result;
    for (std::size_t at; (at = text.find(opening)) != text.npos;)
    {
        result.append(text.substr(0, at));
        text.remove_prefix(at + opening.size());
        const std::size_t close = text.find('}');
        std::optional<std::string> filled;
        if (text.starts_with('}'))
            filled = std::string(shown);
        else if (text.starts_with('|') && close != text.npos)
            filled = ChooseForm(text.substr(1, close - 1), count, shown);
        // When nothing was filled, only the opening goes out; the remainder stays in `text` and is
        // searched further.
        result.append(filled ? *filled : opening);
        if (filled)
            text.remove_prefix(close + 1);
    }
    return result.append(text);
}

std::string ToString(const FormatArg& value)
{
    return PrintArg(value, "");
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    const std::optional<float> number = ParseNumber<float>(text);
    // std::from_chars also reads "inf" and "nan", so these have to be turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text)
{
    if (EqualsIgnoreCase(Trim(text), "true"))
        return true;
    if (EqualsIgnoreCase(Trim(text), "false"))
        return false;
    return std::nullopt;
}

// The result is a view into the caller's text and must not outlive it. For a text of blanks only,
// the first step leaves it empty, and npos + 1 wraps to 0 in the second.
std::string_view Trim(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

// Gives one piece more than there are separators, so an empty text yields one empty piece.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    // Trimming before each round puts a word at the front, so no empty word can arise.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.emplace_back(text.substr(0, text.find_first_of(WhiteSpace)));
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator)
{
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        result.append(i > 0 ? separator : "").append(pieces[i]);
    return result;
}

// Text put in is not searched again, so `to` may contain `from`. An empty `from` would match
// everywhere without end; it leaves the text unchanged.
std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerAscii);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string codePoints;
    while (!text.empty())
        codePoints += TakeCodePoint(text);
    return codePoints;
}

// `following` is the number of continuation bytes. 0x20AC needs two: E0 with the top bits gives
// E2, then six bits at a time give 82 and AC.
std::string EncodeUtf8(std::u32string_view codePoints)
{
    constexpr unsigned LeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t code : codePoints)
    {
        int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += static_cast<char>(LeadBits[following] | code >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

// An invalid byte comes out as an encoded U+FFFD, so the pieces joined together can differ from
// the input.
std::vector<std::string> SplitCharacters(std::string_view text)
{
    std::vector<std::string> characters;
    for (const char32_t code : DecodeUtf8(text))
        characters.push_back(EncodeUtf8({&code, 1}));
    return characters;
}

int Utf16Length(std::string_view text)
{
    int units = 0;
    while (!text.empty())
        units += Utf16Units(TakeCodePoint(text));
    return units;
}

std::string TruncateUtf16(std::string_view text, int units)
{
    std::size_t kept = 0;
    // `kept` moves forward only after a character has fitted, since the break skips the loop's
    // last expression. With 2 units, "a" and an emoji keep only the "a". With 0 or fewer nothing
    // is kept.
    for (std::string_view rest = text; !rest.empty(); kept = text.size() - rest.size())
    {
        units -= Utf16Units(TakeCodePoint(rest));
        if (units < 0)
            break;
    }
    return std::string(text.substr(0, kept));
}
} // namespace ox
