#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Printing, parsing and cutting of texts. All texts are UTF-8, and nothing here depends on the C locale.
namespace ox
{
/// One argument of Format: a text, a number or a truth value ("True" or "False").
struct FormatArg
{
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(bool truth) : FormatArg(truth ? "True" : "False") {}
    FormatArg(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}

    std::variant<std::string, std::int64_t, float, double> value;
};

/// Format, for arguments gathered at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills "{0}", "{1}", ... with the arguments. A number may name its digits: "{0:00}", "{0:0.00}", "{0:0.#}",
/// "{0:#,##0}"; halves round away from zero. "{0|hit|# hits}" is the word that goes with a count: the first form when
/// the argument is exactly one, the second otherwise, with "#" outside markup standing for the argument; with three
/// forms, "{0|no hit|a hit|# hits}", the first is for exactly zero, so that a count of none need not be spoken; a text
/// argument counts as the number it shows ("<color=#fd2>1</color>" is one, "1,000" a thousand). "{{" and "}}" are
/// braces. A placeholder that is malformed or has no argument stays as it is, so a bad translation never throws.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatList(pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

/// Fills the named placeholder "{name}" with `shown`, and each "{name|one|other}" with the form that goes with
/// `count`, as Format does for a numbered one.
std::string FillNamed(std::string_view text, std::string_view name, std::string_view shown, double count);

/// The same as Format("{0}", value). A float has up to seven significant digits and no trailing zeros.
std::string ToString(const FormatArg& value);

/// A decimal number with an optional sign and blanks around it; none when it is anything else or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
/// As ParseInt, with an optional point and exponent. Infinity and NaN are refused.
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any letter case, with blanks around it.
std::optional<bool> ParseBool(std::string_view text);

/// The text without the blanks, tabs and line breaks at its ends.
std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Replaces every occurrence of `from`.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Lowers the letters A to Z only.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The text's code points. Each byte that is not valid UTF-8 becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
/// One text per code point.
std::vector<std::string> SplitCharacters(std::string_view text);
/// The length in UTF-16 units, in which names are measured: an emoji counts 2.
int Utf16Length(std::string_view text);
/// The longest start of the text that has at most `units` UTF-16 units and splits no character.
std::string TruncateUtf16(std::string_view text, int units);
} // namespace ox
