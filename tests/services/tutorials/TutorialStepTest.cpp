#include "services/tutorials/TutorialStep.h"

#include "engine/ui/Button.h"
#include "support/game/GameFixture.h"

namespace ox
{
namespace
{

class TutorialStepTest : public GameFixture
{
public:
    void SetUp() override
    {
        BuildOnCanvas(R"(<Node anchor="fill">
                           <Button name="Buy" style="Primary" at="100 -400" interactable="false"/>
                           <Use template="Tutorials/Tap" page="SummonThree" on="#Buy"/>
                           <Use template="Tutorials/Read" page="Welcome"/>
                           <Use template="Tutorials/Page" page="Merged"/>
                         </Node>)");
    }

    TutorialStep& Page(const char* name) { return *player.Find(name).Get<TutorialStep>(); }
    Callback<> Count()
    {
        return {Owner::Process(), [this] { ++fired; }};
    }

    int fired = 0;
};

TEST_F(TutorialStepTest, ATapPageOperatesItsButtonEvenWhenDisabledAndFiresOnTheLastTap)
{
    int bought = 0;
    player.Find("Buy").Get<Button>()->onClick.Add(Owner::Process(), [&] { ++bought; });
    TutorialStep& page = Page("SummonThree");
    page.SetClick(Count(), 3);
    page.SetActive(true);
    page.FollowSpots();
    const Vec2 button = Pointer::ScreenRectOf(player.Find("Buy")).center();

    player.Tap(button);
    EXPECT_EQ(bought, 0) << "the page is not on show yet";

    page.BeginListening();
    player.Tap(Vec2(100, 1000));
    player.Tap(button);
    player.Tap(button);
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(fired, 0);
    player.Tap(button);
    player.Tap(button);
    EXPECT_EQ(bought, 3);
    EXPECT_EQ(fired, 1);
}

TEST_F(TutorialStepTest, ANextButtonComesAfterTheDelayAndFiresOnceForEachShowing)
{
    TutorialStep& page = Page("Welcome");
    page.SetDelay(1, Count());
    for (int showing = 1; showing <= 2; ++showing)
    {
        page.SetActive(true);
        page.BeginListening();
        RunFor(0.9f);
        EXPECT_FALSE(player.IsVisible("Next"));
        RunFor(1);
        EXPECT_EQ(fired, showing - 1);
        player.Tap("Next");
        player.Tap("Next");
        EXPECT_EQ(fired, showing);
        page.SetActive(false);
    }
}

TEST_F(TutorialStepTest, ADelayWithoutAButtonGoesOnByItselfUnlessThePageIsLeft)
{
    TutorialStep& page = Page("Merged");
    page.SetDelay(1, Count());
    page.SetActive(true);
    RunFor(0.6f);
    page.SetActive(false);
    page.SetActive(true);
    RunFor(0.9f);
    EXPECT_EQ(fired, 0);
    RunFor(2);
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace ox
