/*
 * Tests how rows, columns, grids and size fitters place their children. Markup builds a small
 * tree, Step runs the frame in which layout happens, and Box then reads a child's place relative
 * to its parent. The expected numbers follow from sizes, spacing and padding. Changes late in a
 * frame and hidden windows get cases of their own, because the usual layout step does not cover
 * them.
 */
#include "engine/ui/Layout.h"
#include "engine/core/Task.h"
#include "engine/graphics/Text.h"
#include "support/EngineFixture.h"

namespace ox
{
namespace
{

class LayoutTest : public EngineFixture
{
protected:
    /// Left, top, width and height within the parent, y down.
    std::vector<float> Box(const char* path)
    {
        const Node& node = player.Find(path);
        const Rect own = node.worldRect();
        const Rect parent = node.parent()->worldRect();
        // World y points up, so the top distance is measured from the parent's upper edge.
        return {own.min.x - parent.min.x, parent.max.y - own.max.y, own.width(), own.height()};
    }

    using Floats = std::vector<float>;
};

TEST_F(LayoutTest, ARowPlacesActiveChildrenWhateverTheirAnchorsAndPivots)
{
    Build(R"(<Node size="400 100"><Row spacing="10" padding="20 0" align="right"/>
               <Node name="A" size="50 40" anchor="top-left"/>
               <Node size="500 40" active="false"/>
               <Node name="Free" size="8 8" anchor="top-left"><IgnoreLayout/></Node>
               <Node name="B" size="100 60" pivot="1 0"/>
             </Node>)");
    Step();
    // Padding puts the right edge at 380. A, the gap and B take 50 + 10 + 100 = 160, so A starts
    // at 220 and B at 280. The inactive child takes no room, and the heights are centred: (100 -
    // 40) / 2 = 30.
    EXPECT_EQ(Box("A"), Floats({220, 30, 50, 40}));
    EXPECT_EQ(Box("B"), Floats({280, 20, 100, 60}));
    EXPECT_EQ(Box("Free"), Floats({0, 0, 8, 8}));
}

// Holds a plain reference across the wait, so the node must live until the end of the frame.
Task<> ShowAtEndOfFrame(Node& node)
{
    co_await Wait::EndOfFrame();
    node.SetActive(true);
}

TEST_F(LayoutTest, WhatATaskShowsAfterTheLayoutStepIsPlacedBeforeItIsDrawn)
{
    Build(R"(<Node size="400 100"><Row align="left"/><Node name="Late" size="50 40" active="false"/></Node>)");
    // The returned task is dropped, and the coroutine still runs on to its end.
    ShowAtEndOfFrame(Find("Late"));
    Step();
    EXPECT_EQ(Box("Late"), Floats({0, 30, 50, 40}));
}

TEST_F(LayoutTest, NestedSizesSettleWithinOneFrame)
{
    Build(R"(<Node name="List" size="300 0"><Column spacing="4" padding="10" align="top" fitHeight="true"/>
               <Node name="Cells" anchor="fill-x"><Grid cellSize="90 50" spacing="10 10" align="top-left" fitHeight="true"/>
                 <Node/><Node/><Node name="Third"/>
               </Node>
               <Text name="Note" size="100 0" text="several lines of words"><ContentSizeFitter fitHeight="true"/></Text>
             </Node>)");
    Step();
    const Text& note = *player.Find("Note").Get<Text>();
    EXPECT_GT(note.preferredHeight(), 2 * note.fontSize);
    // The width is 300 less 10 on both sides. Three columns would need 290 of these 280, so the
    // three cells take two rows: 50 + 10 + 50 = 110.
    EXPECT_EQ(Box("Cells"), Floats({10, 10, 280, 110}));
    EXPECT_EQ(Box("Third"), Floats({0, 60, 90, 50}));
    // The note begins below the cells: 10 + 110 + 4 = 124. The list adds the note's height and the
    // lower padding of 10, hence 134.
    EXPECT_NEAR(Box("Note")[1], 124, 0.01f);
    EXPECT_NEAR(player.Find("List").size().y, 134 + note.preferredHeight(), 0.01f);
}

TEST_F(LayoutTest, AGridThatFillsItsHeightGrowsItsRowsButNeverBelowTheirCells)
{
    Build(R"(<Node name="Tall" size="200 300"><Grid cellSize="90 50" spacing="10 20" padding="0 10" columns="2"
                                                  fillHeight="true"/>
               <Node/><Node/><Node name="Last"/>
             </Node>
             <Node name="Short" at="0 -400" size="200 60"><Grid cellSize="90 50" spacing="10 20" columns="2"
                                                               fillHeight="true"/>
               <Node/><Node/><Node name="Low"/>
             </Node>)");
    Step();
    // (280 - 20) / 2 = 130 for each row, so the second starts at 10 + 130 + 20 = 160. The columns
    // take 190 of 200, which leaves 5 at the left.
    EXPECT_EQ(Box("Last"), Floats({5, 160, 90, 130})) << "two rows share the 280 within the padding";
    // Two rows of 50 and the gap need 120 of the 60 there are. The surplus hangs over evenly, so
    // the first row starts at -30 and the second at 40.
    EXPECT_EQ(Box("Low"), Floats({5, 40, 90, 50})) << "too little room keeps the cells' own height";
}

TEST_F(LayoutTest, ADestroyedChildLeavesNoGapInTheFrameThatIsDrawn)
{
    Build(
        R"(<Node size="100 100"><Column align="top"/><Node name="Old" size="100 30"/><Node name="New" size="100 30"/></Node>)");
    Step();
    player.Find("Old").Destroy();
    Step();
    // New stood at 30, below Old, and has to move up within the same step that removes Old.
    EXPECT_EQ(Box("New")[1], 0);
}

TEST_F(LayoutTest, RebuildWorksAtOnceOnAHiddenWindow)
{
    Build(R"(<Node name="Window" hidden="true"><Row fitWidth="true" fitHeight="true" spacing="5"/>
               <Node size="30 10"/><Node size="40 20"/>
             </Node>)");
    // No Step has run and the window is hidden, so the size comes from this call alone: 30 + 5 +
    // 40 = 75 wide and as high as the tallest child.
    Layout::Rebuild(player.Find("Window"));
    EXPECT_EQ(player.Find("Window").size(), Vec2(75, 20));
}

} // namespace
} // namespace ox
