/*
 * Steps a typewriter text through time and compares the label after each letter. TypeText starts
 * the typing, IsSkippable tells whether it still runs, and SkipTypeText ends it early.
 */
#include "foundations/ui/WidgetFixture.h"
#include "foundations/ui/displays/TypeTextComponent.h"

namespace ox
{

namespace
{

using namespace TypeTextComponentUtility;

class TypeTextTest : public WidgetFixture
{
protected:
    Text& label = *Build("<Text/>").Get<Text>();
    int completions = 0;
};

TEST_F(TypeTextTest, EveryStepIsValidMarkup)
{
    // Open tags are closed at every step, whole characters count and not bytes, and bracketed
    // colours come with the next letter. An unfinished speed token is dropped, while an unfinished
    // tag is typed as plain letters.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"용사!", {"용", "용사", "용사!"}},
        {"<b>H<i>i</i></b>!", {"<b>H</b>", "<b>H<i>i</i></b>", "<b>H<i>i</i></b>!"}},
        {"<color=#ff0000><size=9>AB</size></color>",
         {"<color=#ff0000><size=9>A</size></color>", "<color=#ff0000><size=9>AB</size></color>"}},
        {"[speed=x]A[ff8800]B[speed=", {"A", "A[ff8800]B"}},
        {"</b>A</i>B", {"</b>A", "</b>A</i>B"}},
        {"<size=1", {"<", "<s", "<si", "<siz", "<size", "<size=", "<size=1"}},
    };
    for (const auto& [text, expected] : cases)
    {
        std::vector<std::string> steps;
        for (TypeText(label, text); IsSkippable(label); StepBy(0.06f))
            steps.push_back(label.text);
        EXPECT_EQ(steps, expected) << text;
    }
}

TEST_F(TypeTextTest, ASpeedTokenSetsThePaceAndTheCallbackFollowsTheLastWait)
{
    TypeText(label, "[speed=0.2]AB", "Ox: ", 0.05f, CountInto(completions));
    RunFor(0.15f);
    EXPECT_EQ(label.text, "Ox: A");
    RunFor(0.2f);
    EXPECT_EQ(label.text, "Ox: AB");
    // The last letter has its own 0.2 s wait before completion.
    EXPECT_EQ(completions, 0);
    RunFor(0.15f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TypeTextTest, SkippingShowsTheLatestTextWholeAndCallsBackOnce)
{
    TypeText(label, "An earlier line");
    // Replaces the earlier line, which must not type on.
    TypeText(label, "A[speed=1]B[speed=2", "> ", 0.05f, CountInto(completions));
    SkipTypeText(label);
    RunFor(3);
    EXPECT_EQ(label.text, "> AB");
    EXPECT_EQ(completions, 1);

    label.SetActive(false);
    // An inactive label keeps its old text.
    TypeText(label, "Unseen");
    EXPECT_EQ(label.text, "> AB");
}

} // namespace

} // namespace ox
