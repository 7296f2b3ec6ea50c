/*
 * Plays pointer and wheel input against a ScrollRect and reads the result from the anchored
 * position of its content. The fixture builds one vertical view whose offset runs from 0 at the
 * top to 1600 at the end, and the last test builds a sideways pager besides. Simulated frames
 * follow the input wherever coasting or springing back needs time to settle.
 */
#include "engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"

namespace ox
{
namespace
{

/// A view 400 high on content 2000 high.
class ScrollTest : public EngineFixture
{
protected:
    ScrollTest()
    {
        Build(R"(<Canvas sortingOrder="100">
                   <Use template="ScrollView" name="View" size="400 408"><Set node="Content" size="0 2000"/></Use>
                 </Canvas>)");
        view = player.Find("View").Get<ScrollRect>();
        Step();
    }

    float& offset() { return view->content->anchoredPosition.y; }

    Ref<ScrollRect> view;
    const Vec2 middle{360, 640};
};

TEST_F(ScrollTest, TheContentSticksToThePointerOnItsAxis)
{
    player.Drag(middle, middle + Vec2(70, 160));
    RunFor(1);
    EXPECT_NEAR(offset(), 160, 1);
    EXPECT_EQ(view->content->anchoredPosition.x, 0);
    // 160 of the 2000 - 400 = 1600 units of travel is a tenth, and the normalized y counts down
    // from 1 at the top, hence 0.9.
    EXPECT_NEAR(view->normalizedPosition().y, 0.9f, 0.001f);
}

TEST_F(ScrollTest, ASwipeCoastsUntilAPressOrCodeTakesOver)
{
    const std::function<void()> brakes[] = {[&] { player.Tap(middle); }, [&] { offset() = 50; }};
    for (const auto& brake : brakes)
    {
        // Both passes start from the top, as the first leaves the content where the tap stopped
        // it.
        offset() = 0;
        player.Swipe(middle, {0, 120});
        Step(5);
        EXPECT_GT(offset(), 180);
        brake();
        // Read after the brake, because the second one moves the content itself, to 50.
        const float stoppedAt = offset();
        RunFor(0.5f);
        EXPECT_EQ(offset(), stoppedAt);
    }
}

TEST_F(ScrollTest, AnElasticEndGivesAndSpringsBackAndAHardOneDoesNot)
{
    player.Swipe(middle, {0, -200});
    // The content follows a pull of 200 past its start only in part, by 40 to 150.
    EXPECT_LT(offset(), -40);
    EXPECT_GT(offset(), -150);
    RunFor(1.5f);
    EXPECT_NEAR(offset(), 0, 0.011f);

    view->elastic = false;
    player.Swipe(middle, {0, -200});
    EXPECT_NEAR(offset(), 0, 0.011f);
}

TEST_F(ScrollTest, TheWheelStopsAtTheEndsAndEveryMoveIsReportedOnce)
{
    int reports = 0;
    view->onValueChanged.Add(view, [&] { ++reports; });
    player.Scroll("View", -2);
    EXPECT_FLOAT_EQ(offset(), 2 * ScrollRect::WheelStep);
    player.Scroll("View", -100);
    EXPECT_FLOAT_EQ(offset(), 1600);
    view->SetNormalizedPosition({0, 1});
    Step(10);
    EXPECT_FLOAT_EQ(offset(), 0);
    // Two wheel turns and one jump make three reports; the ten idle frames add none.
    EXPECT_EQ(reports, 3);
}

TEST_F(ScrollTest, TheScrollbarMovesTheViewAndHidesWhenAllFits)
{
    player.Drag("Thumb", Vec2(550, 0));
    EXPECT_FLOAT_EQ(offset(), 1600);
    player.Tap("Scrollbar");
    EXPECT_NEAR(offset(), 800, 1);

    // Content of 100 in a view of 400 leaves nothing to scroll, so the offset returns from 800 to
    // 0.
    view->content->sizeDelta.y = 100;
    RunFor(1.5f);
    EXPECT_NEAR(offset(), 0, 0.011f);
    EXPECT_FALSE(player.IsVisible("Scrollbar"));
}

TEST_F(ScrollTest, ASidewaysViewIgnoresTheWheelAndKeepsItsPlaceAtScaleZero)
{
    Build(R"(<Canvas sortingOrder="101">
               <Image name="Pager" size="400 400">
                 <ScrollRect content="#Pages" horizontal="true" vertical="false"/><Mask/>
                 <Node name="Pages" size="2000 400"><Image name="Last" at="800 0" size="300 300"/></Node>
               </Image>
             </Canvas>)");
    const Node& pages = player.Find("Pages");
    player.Scroll("Pager", -3);
    EXPECT_EQ(pages.anchoredPosition, Vec2(0));

    player.ScrollTo("Last");
    const float place = pages.anchoredPosition.x;
    EXPECT_LT(place, -740);
    player.Find("Pager").localScale = Vec2(0);
    Step(10);
    EXPECT_EQ(pages.anchoredPosition.x, place);
}

} // namespace
} // namespace ox
