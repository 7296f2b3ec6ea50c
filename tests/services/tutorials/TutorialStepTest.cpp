/*
 * Checks single tutorial pages on a small canvas, without a tour around them: how a page passes
 * taps to its button, when it reports that it is done, and where it lays the focus hole and its
 * frame. `SetClick` or `SetDelay` comes before `SetActive`, and a page takes taps only after
 * `BeginListening`. `FollowSpots` lays the hole over the spot's present place, so the tests call
 * it again after moving something.
 */
#include "services/tutorials/TutorialStep.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "support/game/GameFixture.h"

#include <glm/common.hpp>

namespace ox
{
namespace
{

class TutorialStepTest : public GameFixture
{
public:
    void SetUp() override
    {
        // Both buttons are disabled, to show that a page operates them all the same. Corner is set
        // 20 from the right while its page grows the hole by 24, so the full margin has no room
        // there. Edge lies flush with the screen's right side and leaves no room at all.
        BuildOnCanvas(R"(<Node anchor="fill">
                           <Button name="Buy" style="Primary" at="100 -400" interactable="false"/>
                           <Use template="Tutorials/Tap" page="SummonThree" on="#Buy"/>
                           <Use template="Tutorials/Read" page="Welcome"/>
                           <Use template="Tutorials/Page" page="Merged"/>
                           <Node name="Corner" anchor="top-right" at="-20 -30" size="140 52"/>
                           <Use template="Tutorials/Read" page="Slots" spots="#Corner" grow="24 16"/>
                           <Button name="Edge" style="Primary" anchor="right" pivot="1 0.5" size="76 80"
                                   interactable="false"/>
                           <Use template="Tutorials/Tap" page="OpenMeter" on="#Edge"/>
                         </Node>)");
    }

    TutorialStep& Page(const char* name) { return *player.Find(name).Get<TutorialStep>(); }
    // The callback belongs to the process but writes to this fixture, so it must not run after the
    // test has ended.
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
    // No frame has run since the page became active, so the hole is laid by hand before the taps.
    page.FollowSpots();
    const Vec2 button = Pointer::ScreenRectOf(player.Find("Buy")).center();

    player.Tap(button);
    EXPECT_EQ(bought, 0) << "the page is not on show yet";

    page.BeginListening();
    // A tap beside the button counts for nothing: after it, two taps on the button make two
    // purchases and the page has not fired.
    player.Tap(Vec2(100, 1000));
    player.Tap(button);
    player.Tap(button);
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(fired, 0);
    // The third tap on the button buys and fires. The fourth does neither, so the counts stay at 3
    // and 1.
    player.Tap(button);
    player.Tap(button);
    EXPECT_EQ(bought, 3);
    EXPECT_EQ(fired, 1);
}

TEST_F(TutorialStepTest, ANextButtonComesAfterTheDelayAndFiresOnceForEachShowing)
{
    TutorialStep& page = Page("Welcome");
    page.SetDelay(1, Count());
    // The second round shows that leaving the page resets both the delay and the guard against a
    // second tap.
    for (int showing = 1; showing <= 2; ++showing)
    {
        page.SetActive(true);
        page.BeginListening();
        RunFor(0.9f);
        EXPECT_FALSE(player.IsVisible("Next"));
        // At 1.9 s the delay is over, yet nothing has fired: with a Next button the page waits for
        // the tap.
        RunFor(1);
        EXPECT_EQ(fired, showing - 1);
        player.Tap("Next");
        // The second tap in a row must not fire again.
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
    // Leaves 0.6 s into the delay of 1 s. With the 0.9 s after the return that makes 1.5 s, so a
    // delay that had kept running would have fired by then.
    page.SetActive(false);
    page.SetActive(true);
    RunFor(0.9f);
    EXPECT_EQ(fired, 0);
    // Well past the delay, to show that it fires once and does not repeat.
    RunFor(2);
    EXPECT_EQ(fired, 1);
}

/// The box on the screen that the hole and its frame cover together.
Rect FrameOf(const TutorialStep& page)
{
    const Node& hole = page.focus->node();
    Rect frame = Pointer::ScreenRectOf(hole);
    // Widens the box by each direct child: a hole from 100 to 200 with a part from 92 to 208 gives
    // 92 to 208.
    for (const Node* part : hole.children())
    {
        const Rect area = Pointer::ScreenRectOf(*part);
        frame = {glm::min(frame.min, area.min), glm::max(frame.max, area.max)};
    }
    return frame;
}

TEST_F(TutorialStepTest, AFrameStaysOnTheScreenAndStillCoversItsSpot)
{
    TutorialStep& page = Page("Slots");
    page.SetActive(true);
    const Rect spot = Pointer::ScreenRectOf(player.Find("Corner"));
    const Rect screen{Vec2(0), Screen::size()};
    const auto expectOnScreen = [&](const char* how) {
        const Rect frame = FrameOf(page);
        EXPECT_GE(frame.min.x, screen.min.x) << how;
        EXPECT_GE(frame.min.y, screen.min.y) << how;
        EXPECT_LE(frame.max.x, screen.max.x + 0.01f) << how;
        EXPECT_LE(frame.max.y, screen.max.y + 0.01f) << how;
    };

    page.FollowSpots();
    expectOnScreen("following its spot at the corner");
    const Rect hole = Pointer::ScreenRectOf(page.focus->node());
    // Asks for 20 and 12 where the page grows by 24 and 16, which leaves some slack.
    EXPECT_LE(hole.min.x, spot.min.x - 20) << "the margin away from the edge is kept";
    EXPECT_LE(hole.min.y, spot.min.y - 12);
    EXPECT_GE(hole.max.x, spot.max.x);
    EXPECT_GE(hole.max.y, spot.max.y);

    // Starts 60 before the far corner and ends 40 beyond it, so the hole has to be cut on two
    // sides.
    page.PlaceFocus({screen.max - Vec2(60), screen.max + Vec2(40)});
    expectOnScreen("placed partly past the corner");
    const Rect placed = Pointer::ScreenRectOf(page.focus->node());
    EXPECT_FLOAT_EQ(placed.min.x, screen.max.x - 60 - 24) << "the margin is kept where there is room";
    page.FollowSpots();
    EXPECT_EQ(Pointer::ScreenRectOf(page.focus->node()), placed) << "a placed focus follows no spot";
}

TEST_F(TutorialStepTest, ASpotAtTheScreensEdgeStaysWhollyInTheHoleAndTakesTapsThere)
{
    int opened = 0;
    Node& edge = player.Find("Edge");
    edge.Get<Button>()->onClick.Add(Owner::Process(), [&] { ++opened; });
    TutorialStep& page = Page("OpenMeter");
    page.SetClick(Count(), 2);
    page.SetActive(true);
    page.BeginListening();
    const Rect screen{Vec2(0), Screen::size()};
    // How much larger the frame is than the hole, whatever the hole's own size.
    const auto laidFrame = [&page] { return FrameOf(page).size() - Pointer::ScreenRectOf(page.focus->node()).size(); };
    // Taken before the hole is laid at the edge, while the frame is whole, as the measure for the
    // last part.
    const Vec2 frameAway = laidFrame();

    page.FollowSpots();
    const Rect spot = Pointer::ScreenRectOf(edge);
    const Rect hole = Pointer::ScreenRectOf(page.focus->node());
    EXPECT_FLOAT_EQ(hole.max.x, screen.max.x) << "the hole reaches the edge";
    EXPECT_LE(hole.min.x, spot.min.x - 8) << "and keeps its margin on the side with room";
    const Rect frame = FrameOf(page);
    EXPECT_LE(frame.max.x, screen.max.x + 0.01f) << "the frame is drawn inside the hole at the edge";
    EXPECT_LT(frame.min.x, hole.min.x) << "and around it elsewhere";

    // Only 4 from the screen's edge, where a frame drawn inside the hole could get in the way of
    // the tap.
    player.Tap(Vec2(spot.max.x - 4, spot.center().y));
    EXPECT_EQ(opened, 1) << "a tap at the very edge reaches the button";

    // With room on all sides again, the frame must return to its full size and not stay drawn in.
    edge.anchoredPosition.x -= 200;
    page.FollowSpots();
    EXPECT_EQ(laidFrame(), frameAway) << "away from the edge the frame is whole again";
    player.Tap(Pointer::ScreenRectOf(edge).center());
    EXPECT_EQ(opened, 2);
    // The taps at the edge and away from it make up the two that `SetClick` asked for.
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace ox
