#include "engine/graphics/Text.h"

#include "engine/core/ContentError.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Screenshot.h"
#include "support/EngineFixture.h"

namespace ox
{
namespace
{

class TextTest : public EngineFixture
{
protected:
    Text& Label(const std::string& attributes)
    {
        return *BuildOnCanvas("<Text " + attributes + "/>").GetInChildren<Text>();
    }

    static void Speak(const std::string& language)
    {
        Text::SetLanguage(language, [language](std::string_view key) {
            return key == "Hello" ? std::optional("hello in " + language) : std::nullopt;
        });
    }
};

TEST_F(TextTest, IsMeasuredAtOnceAndAlikeAtAnyOutputSize)
{
    Text& label = Label(R"(text="一二三四五" fontSize="20" size="60 100")");
    EXPECT_NEAR(label.preferredWidth(), 100, 0.1f);
    EXPECT_NEAR(label.preferredHeight(), 48, 0.1f);

    Screen::SetPixelSize({333, 777});
    label.text = "一<size=40>二</size>";
    EXPECT_NEAR(label.preferredWidth(), 60, 0.1f);
    EXPECT_NEAR(label.preferredHeight(), 48, 0.1f) << "one line, as high as its largest glyph";

    label.richText = false;
    EXPECT_GT(label.preferredWidth(), 150);
}

TEST_F(TextTest, BreaksLinesAsEachLanguageWould)
{
    Text& label = Label(R"(fontSize="20" size="60 100")");
    const auto lines = [&](std::string text) {
        label.text = std::move(text);
        return std::lround(label.preferredHeight() / 24);
    };
    EXPECT_EQ(lines("一二三四五六"), 2);
    EXPECT_EQ(lines("一二三。五六"), 3) << "no line starts with a full stop";
    EXPECT_EQ(lines("가 나다라 마"), 3) << "a Korean word stays whole";
    EXPECT_EQ(lines("가나다라마"), 2) << "unless it is longer than a line";
    EXPECT_EQ(lines("a\n\nb"), 3);
}

TEST_F(TextTest, ShrinksToFitButNoFurtherThanAllowed)
{
    Text& label = Label(R"(text="一二三四五" fontSize="40" wrap="false" size="110 50")");
    EXPECT_TRUE(label.Overflows());
    label.minFontSize = 20;
    EXPECT_FALSE(label.Overflows());
    label.text += "六";
    EXPECT_TRUE(label.Overflows());
}

TEST_F(TextTest, SurvivesBrokenText)
{
    Text& label = Label(R"(size="200 50" outlineWidth="2")");
    for (const std::string& text : {std::string("\xff\xc3<b>\0\r", 7), std::string("<b></b>"), std::string("\n"),
                                    std::string("😀 שלום"), "<size=400>" + std::string(3000, 'W')})
    {
        label.text = text;
        EXPECT_GE(label.preferredHeight(), 0);
        Screenshot::Take();
    }
}

TEST_F(TextTest, FollowsTheLanguageUntilCodeRewritesIt)
{
    Speak("en");
    Text& kept = Label(R"(key="Hello")");
    kept.SetActive(false);
    Text& rewritten = Label(R"(key="Hello")");
    rewritten.text = "42";

    Speak("ja");
    EXPECT_EQ(kept.text, "hello in ja");
    EXPECT_EQ(rewritten.text, "42");
    EXPECT_THROW(Label(R"(key="Helo")"), ContentError);
}

} // namespace
} // namespace ox
