/*
 * Writes string tables into a temporary content folder and looks their texts up through the shared
 * Localizer. L loads the table on demand, in the language of the settings source, so the file has
 * to be there before L can answer with a text. A change of language also reaches the labels under
 * the canvas root.
 */
#include "foundations/common/text/Localizer.h"

#include "engine/graphics/Text.h"
#include "foundations/ContentFolder.h"
#include "foundations/FoundationsComponents.h"
#include "foundations/common/text/TextFormats.h"
#include "support/EngineFixture.h"

namespace ox
{
namespace
{

using Locale = Localizer::Locale;

class LocalizerTest : public EngineFixture
{
protected:
    ContentFolder folder;
    Localizer& localizer = Localizer::Instance();

    void WriteGreetings() const
    {
        // Hi is an alias of the first entry and also the key of the second, which has only a
        // Korean text.
        folder.WriteData("Strings", R"(
            <String Key="Hello" Key2="Hi" Key4="Hey"><KR>안녕</KR><EN_US>Hello\nthere</EN_US><JA>やあ</JA></String>
            <String Key="Hi" Key2="Bye"><KR>잘 가</KR></String>)");
    }
};

TEST_F(LocalizerTest, AnswersByKeyAndAliasInOneLanguageOnly)
{
    WriteGreetings();
    localizer.Initialize(Locale::EN_US);

    EXPECT_EQ(L("Hello"), "Hello\nthere");
    EXPECT_EQ(L("Hi"), "Hello\nthere");
    // An unknown key comes back as itself, while Bye is known but has no English text and gives an
    // empty one.
    EXPECT_EQ(L("Hey"), "Hey");
    EXPECT_EQ(L("Bye"), "");
    EXPECT_EQ(localizer.FindKeyByText("Hello\nthere"), "Hello");
    EXPECT_EQ(localizer.FindKeyByText("안녕"), "Hello");
    EXPECT_EQ(localizer.FindKeyByText("やあ"), "");
}

TEST_F(LocalizerTest, AStoredLocaleThatIsNoneOfTheFiveReadsAsKorean)
{
    WriteGreetings();
    // A name must match in case, so ja falls back to Korean; the number 5 works like JA.
    for (const auto& [stored, text] :
         {std::pair("JA", "やあ"), {"5", "やあ"}, {"ja", "안녕"}, {"None", "안녕"}, {"9", "안녕"}, {"", "안녕"}})
    {
        localizer.Clear();
        localizer.SetSettingsSource([name = stored] { return name; });
        EXPECT_EQ(L("Hello"), text) << stored;
    }
}

TEST_F(LocalizerTest, ShowsKeysUntilTheFileCanBeRead)
{
    EXPECT_EQ(L("Hello"), "Hello");
    // A broken file is reported but leaves the localizer uninitialized, so a later lookup tries
    // again.
    folder.WriteData("Strings", "<String>");
    ExpectError("Datas/Strings.xml");
    EXPECT_EQ(L("Hello"), "Hello");
    EXPECT_FALSE(localizer.initialized());

    WriteGreetings();
    EXPECT_EQ(L("Hello"), "안녕");
}

TEST_F(LocalizerTest, AChangeOfLanguageRewritesTheLabelsOnScreen)
{
    WriteGreetings();
    localizer.Initialize();
    RegisterFoundationsComponents();
    localizer.SetCanvasRoot(&BuildOnCanvas(R"(
        <Text name="Plain" key="Hello"/>
        <Text name="Overwritten" key="Hello"/>
        <Text name="Formatted"><LocalizedText key="Hello" format="[{0}]"/></Text>
        <Text name="Hidden" hidden="true"><LocalizedText key="Hello"/></Text>)"));
    EXPECT_EQ(Find<Text>("Formatted").text, "[안녕]");
    Find<Text>("Overwritten").text = "42";

    // Hidden is inactive during the change and must show the new text once it is activated.
    localizer.ChangeLocale(Locale::JA);
    Find("Hidden").SetActive(true);

    EXPECT_EQ(localizer.currentLocale(), Locale::JA);
    EXPECT_EQ(Find<Text>("Plain").text, "やあ");
    EXPECT_EQ(Find<Text>("Overwritten").text, "42");
    EXPECT_EQ(Find<Text>("Formatted").text, "[やあ]");
    EXPECT_EQ(Find<Text>("Hidden").text, "やあ");
}

TEST_F(LocalizerTest, PutsTimeSpansIntoWords)
{
    folder.WriteStrings({{"Day", "d"}, {"Hour", "h"}, {"Minute", "m"}, {"Before", " ago"}, {"Now", "now"}});
    // Parts are cut, not rounded: 53 hours are 2 days and 5 hours and read as 2d, 59.9 minutes as
    // 59m. Less than a minute, or a negative span, reads as now.
    for (const auto& [minutes, words] :
         {std::pair(53.0 * 60, "2d ago"), {180, "3h 0m ago"}, {59.9, "59m ago"}, {0.5, "now"}, {-90, "now"}})
        EXPECT_EQ(Utility::ToPrettyFormat(TimeSpan::FromMinutes(minutes)), words);
    EXPECT_EQ(Utility::ToPrettyFormat2(TimeSpan::FromHours(25.5)), "1h 30m ");
}

} // namespace
} // namespace ox
