/*
 * Pins down how texts are filled, parsed, split and measured, and how floats become integers.
 * Format takes arguments by index, while FillNamed takes one name with its shown text and its
 * count apart. Both leave a placeholder they cannot read exactly as it stands, so a mistake in a
 * text stays visible and never throws.
 */
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"

#include <gtest/gtest.h>

namespace ox
{
using Texts = std::vector<std::string>;

TEST(Format, FillsPlaceholdersInAnyOrder)
{
    // Doubled braces stand for one, so the last group is a literal brace, {2} and another literal
    // brace.
    EXPECT_EQ(Format("{1}{0}{1} {{{2}}}", 7, "한", true), "한7한 {True}");
    // Floats show at most seven significant digits, and negative zero loses its sign.
    EXPECT_EQ(Format("{0} {1} {2} {3}", 0.1f + 0.2f, 2.0f, -0.0f, 1234.5678f), "0.3 2 0 1234.568");
}

TEST(Format, FollowsDigitPatterns)
{
    // Halves round away from zero. 2.675f is stored slightly below 2.675 and must still give 2.68,
    // so rounding the exact binary value would fail. A value that rounds to zero drops its minus,
    // and text ignores the pattern.
    const std::tuple<const char*, FormatArg, const char*> cases[] = {
        {"{0:00}", 5, "05"},
        {"{0:00}", -5, "-05"},
        {"{0:00}", 100, "100"},
        {"{0:0.00}", 2.675f, "2.68"},
        {"{0:00.00}", 9.999f, "10.00"},
        {"{0:0.00}", -0.001f, "0.00"},
        {"{0:0}", 2.5f, "3"},
        {"{0:0.#}", 3.04f, "3"},
        {"{0:#,##0}", 0, "0"},
        {"{0:#,##0}", -123456, "-123,456"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:00}", "text", "text"},
    };
    for (const auto& [pattern, value, expected] : cases)
        EXPECT_EQ(Format(pattern, value), expected) << pattern;
}

TEST(Format, ChoosesTheWordThatGoesWithACount)
{
    // Only exactly 1 takes the first form. A text counts by its number with the markup removed, so
    // the digits inside a colour do not matter and "+1" is one; a text that is no number takes the
    // plural.
    const std::tuple<FormatArg, const char*> cases[] = {
        {1, "1 foe"},
        {2, "2 foes"},
        {0, "0 foes"},
        {-1, "-1 foes"},
        {1.0f, "1 foe"},
        {1.5f, "1.5 foes"},
        {"<color=#fd2>1</color>", "<color=#fd2>1</color> foe"},
        {"<color=#FE5858>+1</color>", "<color=#FE5858>+1</color> foe"},
        {"<color=#fd2>11</color>", "<color=#fd2>11</color> foes"},
        {"1,000", "1,000 foes"},
        {"none", "none foes"},
    };
    for (const auto& [count, expected] : cases)
        EXPECT_EQ(Format("{0} {0|foe|foes}", count), expected) << ToString(count);
    EXPECT_EQ(Format("{1|a hit|# hits} and {0|once|# times}", 1, 3), "3 hits and once");
    // A "#" inside markup is part of a colour, not the count.
    EXPECT_EQ(Format("{0|<color=#fd2>a hit</color>|<b>#</b> hits}", 1), "<color=#fd2>a hit</color>");
    EXPECT_EQ(Format("{0|a hit|<color=#fd2>#</color> hits}", 2), "<color=#fd2>2</color> hits");
    // With three forms, the first is for none.
    for (const auto& [count, expected] : {std::pair(0, "unhurt"), {1, "1 hit"}, {2, "2 hits"}})
        EXPECT_EQ(Format("{0|unhurt|# hit|# hits}", count), expected);
    // The first of the three forms is empty, so a count of zero, even inside markup, adds nothing.
    EXPECT_EQ(Format("Bosses{0|| with # more item| with # more items}", "<color=#f00>0</color>"), "Bosses");
    EXPECT_EQ(FillNamed("{Value|none|one|#}", "Value", "5", 5), "5");
    // One form, four forms, an argument that is not there, a bad index and unbalanced braces are
    // all left alone.
    for (const char* pattern : {"{0|foe}", "{0|a|b|c|d}", "{1|a|b}", "{x|a|b}", "{|a|b}", "{0|}", "{0|a|b", "0|a|b}"})
        EXPECT_EQ(Format(pattern, 1), pattern);
}

TEST(Format, FillsANamedCount)
{
    const std::string text = "{Value} {Value|reroll|rerolls}, {Value|the first hit|the first # hits}, {Value*3}";
    EXPECT_EQ(FillNamed(text, "Value", "1", 1), "1 reroll, the first hit, {Value*3}");
    // The count 4 picks the form, while "#" is replaced by the shown text, markup included.
    EXPECT_EQ(FillNamed(text, "Value", "<b>4</b>", 4), "<b>4</b> rerolls, the first <b>4</b> hits, {Value*3}");
    for (const char* text : {"{Value|x} {Value|a|b|c|d} {Value", "{Value|a|b", "{Valued|a|b}"})
        EXPECT_EQ(FillNamed(text, "Value", "1", 1), text);
    // Inserted text is not scanned again, so a value that looks like a placeholder survives.
    EXPECT_EQ(FillNamed("{Value}", "Value", "{Value|a|b}", 1), "{Value|a|b}");
}

TEST(Format, LeavesBadPlaceholdersAndNeverExpandsArguments)
{
    for (const char* pattern : {"{1}", "{", "}", "{}", "{-1}", "{0", "{0:zz}", "{99999999999999999999999}"})
        EXPECT_EQ(Format(pattern, 1), pattern);
    EXPECT_EQ(Format("{0}{1}", "{1}", "x"), "{1}x");
}

TEST(Format, ParsesWholeTextsOnly)
{
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150.0f);
    EXPECT_EQ(ParseBool(" TRUE "), true);
    EXPECT_EQ(ParseBool("1"), std::nullopt);
    // The last is one more than the largest int; it is refused, not clamped.
    for (const char* text : {"", "12a", "1.0", "1,000", "+-1", "2147483648"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    for (const char* text : {"", "1,5", "nan", "inf", "1e99"})
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
}

TEST(Format, SplitsTexts)
{
    EXPECT_EQ(Split(",a,,b,", ','), (Texts{"", "a", "", "b", ""}));
    EXPECT_EQ(SplitWords(" a \n bc "), (Texts{"a", "bc"}));
    // Splits by code point; these four take one, two, three and four bytes.
    EXPECT_EQ(SplitCharacters("aé한😀"), (Texts{"a", "é", "한", "😀"}));
}

// Characters beyond U+FFFF count as two units and are never cut in half: three units of "a한😀b"
// leave "a한". Broken UTF-8 gives one replacement character per byte, 2 + 3 + 2 = 7 here.
TEST(Format, MeasuresInUtf16UnitsAndSurvivesBrokenBytes)
{
    EXPECT_EQ(Utf16Length("a한😀"), 4);
    EXPECT_EQ(TruncateUtf16("a한😀b", 3), "a한");
    EXPECT_EQ(TruncateUtf16("a한😀", 4), "a한😀");
    // An overlong form, a surrogate and a character cut short.
    EXPECT_EQ(DecodeUtf8("\xC0\x80\xED\xA0\x80\xE3\x81"), std::u32string(7, U'\uFFFD'));
}

// Unlike the digit patterns of Format, RoundToInt sends a half to the even neighbour. ToInt cuts
// towards zero, values out of range stop at the limits of int, and NaN becomes 0.
TEST(Numbers, RoundHalvesToEvenAndSaturate)
{
    EXPECT_EQ(RoundToInt(0.5f), 0);
    EXPECT_EQ(RoundToInt(1.5f), 2);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    EXPECT_EQ(ToInt(-1.9f), -1);
    EXPECT_EQ(CeilToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(-INFINITY), std::numeric_limits<int>::min());
    EXPECT_EQ(ToInt(NAN), 0);
}
} // namespace ox
