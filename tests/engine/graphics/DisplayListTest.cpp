/*
 * Builds small scenes from markup and checks the order in which visuals are drawn and which node
 * lies under the pointer. Order joins the names in the display list into one string, so a scene
 * whose nodes are named by their expected place must read alphabetically.
 */
#include "engine/graphics/DisplayList.h"

#include "engine/graphics/Screen.h"
#include "engine/graphics/Visual.h"
#include "engine/ui/Pointer.h"
#include "support/EngineFixture.h"

namespace ox
{
namespace
{

class DisplayListTest : public EngineFixture
{
protected:
    static std::string Order()
    {
        std::string names;
        for (const DisplayItem& item : BuildDisplayList())
            names += item.visual->node().name;
        return names;
    }

    /// At a point counted from the middle of the screen.
    static std::string HitAt(float x, float y)
    {
        const Node* node = Pointer::Hit(Screen::size() / 2.0f + Vec2(x, y));
        return node ? node->name : "";
    }
};

TEST_F(DisplayListTest, SortsByOrderThenDepthThenTree)
{
    // Sorting order decides first, then depth, with the greater z drawn earlier, then place in the
    // tree. Inside a canvas a sprite's own order and depth do not count, so g stays between f and
    // h.
    Build(R"(<Canvas sortingOrder="100">
               <Canvas sortingOrder="101"><Image name="i"/></Canvas>
               <Image name="f"/> <Sprite name="g" sortingOrder="-5" at="0 0 9"/> <Canvas><Image name="h"/></Canvas>
               <Image name="x" hidden="true"/>
             </Canvas>
             <Sprite name="e" sortingOrder="1" at="0 0 50"/>
             <Sprite name="c"/> <Sprite name="d"/>
             <Node at="0 0 2"><Sprite name="a"/></Node>
             <Canvas space="world" at="0 0 1"><Image name="b"/></Canvas>)");
    EXPECT_EQ(Order(), "abcdefghi");
}

TEST_F(DisplayListTest, ThePointerHitsWhatMasksAndGroupsLeave)
{
    BuildOnCanvas(R"(<Image name="Back" anchor="fill"/>
                     <Node size="100 100"><Mask/><CanvasGroup alpha="0"/>
                       <Image name="Masked" size="400 100"/>
                       <Canvas sortingOrder="200"><Image name="Popup" at="0 200" size="50 50"/></Canvas>
                     </Node>
                     <Image name="Turned" at="0 -300" size="200 20" rotation="90"/>
                     <Image name="Collapsed" size="900 900" scale="0"/>
                     <Text name="Label" size="900 900"/>
                     <Node><CanvasGroup blocksRaycasts="false"/><Image name="Ghost" size="900 900"/></Node>)");
    // The mask cuts Masked from 400 to 100 wide, so 40 is inside and 60 is not. An alpha of 0 does
    // not stop hits.
    EXPECT_EQ(HitAt(40, 0), "Masked");
    // Collapsed, Label and Ghost all lie over this point and come later in the tree, yet none of
    // them may take the hit.
    EXPECT_EQ(HitAt(60, 0), "Back");
    // Outside the mask, which does not reach into a canvas with its own sorting order.
    EXPECT_EQ(HitAt(0, 200), "Popup");
    // Turned by 90 degrees it is 20 wide and 200 high, so it reaches from -400 to -200.
    EXPECT_EQ(HitAt(0, -380), "Turned");
    EXPECT_EQ(HitAt(80, -300), "Back");
}

TEST_F(DisplayListTest, TheWorldIsHitThroughTheCameraWhereNoInterfaceCoversIt)
{
    Screen::SetPixelSize({1080, 2400});
    Build(R"(<Camera at="1000 0" orthographicSize="320"/>
             <Node name="Unit" at="1100 0"><Collider size="40 40"/></Node>
             <Canvas space="world" at="1110 0"><Image name="Bar" size="10 10"/></Canvas>)");
    // The width stays 720, so one unit is 1.5 pixels and 2400 pixels make 1600 units.
    EXPECT_EQ(Screen::size(), Vec2(720, 1600));
    // One world unit covers two screen units here, so 170 is world x 1085, inside Unit (1080 to
    // 1120) but short of Bar (1105 to 1115). At 220, x is 1110, where both lie and Bar wins; at
    // 100 it is 1050, where there is nothing.
    EXPECT_EQ(HitAt(170, 0), "Unit");
    EXPECT_EQ(HitAt(220, 0), "Bar");
    EXPECT_EQ(HitAt(100, 0), "");
}

} // namespace
} // namespace ox
