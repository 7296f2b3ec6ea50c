/*
 * Checks the markup parser by flattening its spans into one string, so a table row can pair an
 * input with the exact text, style and order it must give; escaped text takes the same path.
 */
#include "engine/graphics/text/Markup.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace ox
{
namespace
{

/// Each span as "[style:text]".
std::string Describe(std::string_view markup)
{
    std::string result;
    for (const TextSpan& span : Markup::Parse(markup))
    {
        // An unset size or colour adds nothing, so bold at size 20 reads b20.
        std::string style = std::string(span.bold ? "b" : "") + (span.italic ? "i" : "");
        if (span.size)
            style += fmt::format("{}", *span.size);
        if (span.color)
            style += fmt::format("({} {} {} {})", span.color->r, span.color->g, span.color->b, span.color->a);
        result += fmt::format("[{}:{}]", style, span.text);
    }
    return result;
}

TEST(Markup, TakesAnyInput)
{
    // Sizes are clamped: 99999 gives 400 and -3 gives 1.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a<b>b<I>c</i></B>d", "[:a][b:b][bi:c][:d]"},
        {"<color=#F00>a<color=\"#00ff0000\">b</color>c</COLOR>", "[(1 0 0 1):a][(0 1 0 0):b][(1 0 0 1):c]"},
        {"<b>a<size=20>b</b>c</size>", "[b:a][b20:b][20:c]"},
        {"<b>open", "[b:open]"},
        {"</b></color>stray", "[:stray]"},
        {"<size=99999>a<size=-3>b", "[400:a][1:b]"},
        {"1 < 2 <u>x</u> <size=big> <color=#12> <> <b", "[:1 < 2 <u>x</u> <size=big> <color=#12> <> <b]"},
        {"<<b>>", "[:<][b:>]"},
    };
    for (const auto& [markup, spans] : cases)
        EXPECT_EQ(Describe(markup), spans) << markup;
}

TEST(Markup, EscapedTextCannotChangeTheStyle)
{
    // The "i>" that follows would complete a name's trailing less-than sign into an italic tag; a
    // U+2060 already in the name must survive.
    for (const std::string name : {"</b><size=300>", "<", "<\u2060i>"})
        EXPECT_EQ(Describe("<b>" + Markup::Escape(name) + "i></b>"), "[b:" + name + "i>]");
}

} // namespace
} // namespace ox
