/*
 * Checks the scrolling widgets with simulated drags, swipes and taps: a table that recycles its
 * rows, nested scroll views, a snapping pager, a scroll lock and a drifting background. The table
 * tests record which indices get filled and compare them with the rows that are live, which tells
 * reuse from rebuilding. Where a view springs back or snaps, the player waits before positions are
 * read.
 */
#include "engine/graphics/Text.h"
#include "foundations/ui/WidgetFixture.h"
#include "foundations/ui/scrolling/BackgroundLoop.h"
#include "foundations/ui/scrolling/ScrollRectEx.h"
#include "foundations/ui/scrolling/ScrollSnap.h"
#include "foundations/ui/scrolling/UITableView.h"

namespace ox
{

namespace
{

class TableViewTest : public WidgetFixture
{
protected:
    // The attributes are spliced into the UITableView tag, so a test can leave out the row height
    // or turn the list sideways. The row anchor has to suit the direction: "fill-top" for a
    // vertical list, "left" for a horizontal one.
    UITableView& BuildList(const std::string& attributes, int count, const std::string& rowAnchor = "fill-top")
    {
        BuildOnCanvas(R"(<Node name="List" size="500 500"><UITableView prefab="#Row" )" + attributes +
                      R"(/><Button name="Row" size="100 100" anchor=")" + rowAnchor + R"("/></Node>)");
        auto& list = Find<UITableView>("List");
        list.Initialize(count,
                        {list,
                         [this](int index, Node& row) {
                             filled.push_back(index);
                             // The name follows the index on each fill, so a reused row can be
                             // found and tapped by the index it shows now.
                             row.name = std::to_string(index);
                         }},
                        RecordInto(tapped));
        return list;
    }

    static std::string LiveRows()
    {
        std::string names;
        // The predicate has just appended at least a space, so it returns false each time and the
        // search visits every live row.
        Find<UITableView>("List").FindItem([&](Node& row) { return (names += row.name + " ").empty(); });
        return names;
    }

    // Starts in the middle of the screen, which lies within the 500 by 500 list.
    void DragBy(Vec2 offset) { player.Drag(Vec2(360, 640), Vec2(360, 640) + offset); }

    std::vector<int> filled;
    std::vector<int> tapped;
};

TEST_F(TableViewTest, DraggingFillsOnlyTheRowsThatEnterAndReusesThoseThatLeave)
{
    BuildList(R"(rowHeight="100")", 20);
    // Five rows of 100 fill the height of 500, and a sixth is kept ready.
    EXPECT_EQ(LiveRows(), "0 1 2 3 4 5 ");

    filled.clear();
    DragBy({0, 270});
    EXPECT_EQ(LiveRows(), "2 3 4 5 6 7 ");
    // Rows 0 and 1 left and were filled again as 6 and 7; the child count below shows that no new
    // node was made.
    EXPECT_THAT(filled, ElementsAre(6, 7));
    EXPECT_EQ(Find("Content").childCount(), 6);
    player.Tap("6");
    EXPECT_THAT(tapped, ElementsAre(6));

    // Pulls 130 past the start, so the list needs the wait to spring back.
    DragBy({0, -400});
    player.Wait(1);
    EXPECT_THAT(LiveRows(), testing::StartsWith("0 1 2 3 4 "));
}

TEST_F(TableViewTest, ReloadingKeepsTheOffsetAndAShorterListComesBackIntoView)
{
    UITableView& list = BuildList(R"(rowHeight="100")", 20);
    list.ScrollsToBottom();
    // The bottom of 20 rows is an offset of 2000 - 500 = 1500. A longer list keeps it, so row 15
    // stays first.
    list.Reload(30);
    EXPECT_EQ(LiveRows(), "15 16 17 18 19 20 ");

    // Three rows are shorter than the view, so the old offset is out of range and the list has to
    // travel back to the start.
    list.Reload(3);
    player.Wait(2);
    EXPECT_EQ(LiveRows(), "0 1 2 ");
    list.Reload(0);
    EXPECT_EQ(LiveRows(), "");
    EXPECT_EQ(Find("Content").size().y, 0);
}

TEST_F(TableViewTest, AHorizontalListRunsToTheRight)
{
    BuildList(R"(rowHeight="100" vertical="false")", 20, "left");
    DragBy({-270, 0});
    EXPECT_EQ(LiveRows(), "2 3 4 5 6 7 ");
    // The row height serves as the column width here: 7 * 100.
    EXPECT_EQ(Find("7").anchoredPosition, Vec2(700, 0));
}

TEST_F(TableViewTest, WithoutARowHeightItStaysEmpty)
{
    BuildList("", 20);
    DragBy({0, 200});
    EXPECT_THAT(filled, IsEmpty());
}

using ScrollingTest = WidgetFixture;

TEST_F(ScrollingTest, AListWithinAPagerHandsOnlySidewaysDragsToIt)
{
    BuildOnCanvas(R"(
        <Image name="Pager" anchor="fill">
          <ScrollRectEx content="#Pages" horizontal="true" vertical="false"/>
          <Node name="Pages" size="3000 1280">
            <Image size="600 600"><ScrollRectEx content="#Rows"/><Node name="Rows" size="600 3000"/></Image>
          </Node>
        </Image>)");
    int pagerDrags = 0;
    Find<ScrollRectEx>("Pager").onEndDrag = {Owner::Process(), [&](const PointerEvent&) { ++pagerDrags; }};

    // Mostly vertical, 200 against 40, so the inner list takes the whole drag and the pager sees
    // neither movement nor an end of drag.
    player.Drag(Vec2(360, 640), Vec2(400, 840));
    const float scrolled = Find("Rows").anchoredPosition.y;
    EXPECT_GT(scrolled, 150);
    EXPECT_EQ(Find("Pages").anchoredPosition.x, 0);
    EXPECT_EQ(pagerDrags, 0);

    player.Drag(Vec2(360, 640), Vec2(160, 680));
    EXPECT_LT(Find("Pages").anchoredPosition.x, -150);
    EXPECT_EQ(Find("Rows").anchoredPosition.y, scrolled);
    EXPECT_EQ(pagerDrags, 1);
}

TEST_F(ScrollingTest, APagerTurnsInTheDirectionOfTheDragAndStopsAtItsEnds)
{
    BuildOnCanvas(R"(
        <Image name="Pager" anchor="fill">
          <ScrollRect content="#Strip" horizontal="true" vertical="false"/>
          <ScrollSnap content="#Strip" snapWidth="300"/>
          <Node name="Strip" anchor="fill-left"><Node/><Node/><Node/><Node/></Node>
        </Image>)");
    auto& pager = Find<ScrollSnap>("Pager");
    std::vector<int> chosen;
    pager.SetCallback(RecordInto(chosen));
    Step();

    // In turn: held at the first page, one page on after just 60 of 300, from page 1 to 3, held at
    // the last page, one page back.
    for (const float distance : {200, -60, -400, -200, 60})
    {
        player.Swipe(Vec2(450, 640), {distance, 0});
        player.Wait(1.5f);
        EXPECT_EQ(Find("Strip").anchoredPosition.x, -300 * pager.index());
    }
    // Setting the index from code moves the strip but is not reported, so the list below has five
    // entries for five swipes.
    pager.SetIndex(0);
    player.Wait(1.5f);

    EXPECT_THAT(chosen, ElementsAre(0, 1, 3, 3, 2));
    EXPECT_EQ(Find("Strip").anchoredPosition.x, 0);
}

TEST_F(ScrollingTest, ALockerHoldsTheViewOnlyWhilePressedAndNeverEnablesOneItFoundDisabled)
{
    BuildOnCanvas(R"(
        <Image name="View" anchor="fill">
          <ScrollRect content="#Rows"/>
          <Node name="Rows" size="600 3000"><Image name="Knob" size="90 90"><ScrollLocker target="#View"/></Image></Node>
        </Image>)");
    auto& view = Find<ScrollRect>("View");
    player.Drag("Knob", Vec2(360, 900));
    EXPECT_EQ(Find("Rows").anchoredPosition.y, 0);
    EXPECT_TRUE(view.enabled());

    // Releasing the knob must restore the state found at the press and not simply enable the view.
    view.SetEnabled(false);
    player.Tap("Knob");
    EXPECT_FALSE(view.enabled());
}

TEST_F(ScrollingTest, ABackgroundDriftsWithinItsLimitsAndPausesOnABreak)
{
    Node& node = Build(R"(<Node><BackgroundLoop singlePrefab="#Dot" gap="100 50" size="250 75" counts="3 2"/>
                                <Node name="Dot"/></Node>)");
    Step();
    // Three by two dots plus the inactive prefab, which stays the first child.
    ASSERT_EQ(node.childCount(), 7);
    EXPECT_FALSE(node.children()[0]->IsActive());
    const Node& dot = *node.children()[4];
    // Child 4 begins the second row, shifted by half the gap of 100.
    EXPECT_NEAR(dot.anchoredPosition.x - node.children()[1]->anchoredPosition.x, 50, 0.01);

    RunFor(10);
    const Vec2 place = dot.anchoredPosition;
    // The area of 250 by 75 is extended by half a gap on the low sides, with 0.1 to spare. The
    // extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_TRUE((Rect{{-50.1f, -25.1f}, {250.1f, 75.1f}}.Contains(place)));

    node.Get<BackgroundLoop>()->Break(2);
    // A bounce still plays during the break: the scale changes while the place does not.
    node.Get<BackgroundLoop>()->Bounce();
    RunFor(1.9f);
    EXPECT_EQ(dot.anchoredPosition, place);
    EXPECT_EQ(dot.localScale, Vec2(0.8f));
    RunFor(0.15f);
    EXPECT_NE(dot.anchoredPosition, place);
}

} // namespace

} // namespace ox
