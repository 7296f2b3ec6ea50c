/*
 * Checks the components that size or place a node by looking at others: fitters for layouts,
 * children and text, borders, padding and circle positions. Trees are built from markup with plain
 * numbers so that each expected size can be worked out by hand. Some components act during a step,
 * others at once when called, and the tests cover both ways. Where one result feeds another, as
 * with text inside nested borders, the innermost has to be up to date first.
 */
#include "foundations/ui/layout/Fitters.h"
#include "foundations/ui/WidgetFixture.h"
#include "foundations/ui/displays/ImageTextPair.h"
#include "foundations/ui/layout/Border.h"
#include "foundations/ui/layout/Padding.h"
#include "foundations/ui/layout/UICirclePosition.h"

namespace ox
{

namespace
{

using FittersTest = WidgetFixture;

TEST_F(FittersTest, EachSizesItsNodeFromWhatItWatches)
{
    // The row gives 100 + 10 + 30 = 140, leaving out its padding and the inactive node.
    // ChildFitter does count inactive nodes: centres at 0 and 100 with width 20 span 120, plus 5
    // makes 125. The first border wants 100 + 20 = 120 and is capped at 110. The last raises 40 to
    // the minimum of 90, then the maximum of 60 wins.
    const std::pair<const char*, Vec2> cases[] = {
        {R"(<Row spacing="10" padding="50"/><LayoutFitter/>
            <Node size="100 1"/><Node size="50 1" active="false"/><Node size="30 1"/>)",
         {140, 7}},
        {R"(<Column spacing="10"/><LayoutFitter/><Node size="1 40"/>)", {7, 40}},
        {R"(<Column spacing="10"/><LayoutFitter/>)", {7, 0}},
        {R"(<Grid/><LayoutFitter/><Node size="1 40"/>)", {7, 7}},
        {R"(<ChildFitter fitX="true" margin="5 5"/><Node size="20 20"/><Node at="100 0" size="20 20" active="false"/>)",
         {125, 7}},
        {R"(<ChildFitter fitX="true" fitY="true"/>)", {7, 7}},
        {R"(<Border target="#T" border="20 10" applyMaxX="true" maxSize="110 0"/><Node name="T" size="100 40"/>)",
         {110, 50}},
        {R"(<Border target="#T" xBorder="false" applyMinY="true" minSize="0 90" applyMaxY="true" maxSize="0 60"/>
            <Node name="T" size="100 40"/>)",
         {7, 60}},
    };
    for (const auto& [inside, size] : cases)
    {
        // Every box starts at 7 by 7, so a 7 in the expected size means that the axis was left
        // alone.
        const Node& box = Build(std::string(R"(<Node size="7 7">)") + inside + "</Node>");
        Step();
        EXPECT_EQ(box.size(), size) << inside;
    }
}

TEST_F(FittersTest, NestedBordersFollowALongerTextAtOnceWhenAsked)
{
    // With update="false" the borders do not follow by themselves, so any growth must come from
    // the calls below.
    Node& outer = Build(R"(<Node><Border target="#Inner" border="0 10" update="false"/>
                             <Node name="Inner"><Border target="#Label" border="0 5" update="false"/>
                               <Text name="Label" text="One" size="200 0"><TextFitter fitY="true"/></Text>
                           </Node></Node>)");
    const float line = Find("Label").size().y;
    Find<Text>("Label").text = "One\nTwo\nThree";
    // The label is fitted before the borders reload, because they take their size from it.
    // Reload(true) on the outer border also brings the inner one up to date.
    Find<TextFitter>("Label").Fit();
    outer.Get<Border>()->Reload(true);

    EXPECT_GT(Find("Label").size().y, 2 * line);
    // The two borders add 10 and 5 to the height and nothing to the width of 200.
    EXPECT_EQ(outer.size(), Vec2(200, Find("Label").size().y + 15));
}

TEST_F(FittersTest, NodesTakeTheirPlaceFromAnother)
{
    // After lands at 50 + 100 + 8 = 158 and keeps its own y of 3, as yPadding is off. Before is
    // reversed: 50 - 100 - 8 = -58, and 0 - 40 = -40 on y.
    Build(R"(<Node><Node name="Target" at="50 0" size="100 40"/>
               <Node name="After" at="0 3"><Padding target="#Target" padding="8 0" yPadding="false"/></Node>
               <Node name="Before"><Padding target="#Target" padding="8 0" reverse="true"/></Node>
               <Node name="Moon"><UICirclePosition circleFrom="#Target" distance="100" offset="0 1"/></Node></Node>)");
    Step();
    // Acts at once, without another step: 90 degrees points up, so the moon is at 50 and 0 + 1 +
    // 100 = 101.
    Find<UICirclePosition>("Moon").SetAngle(90);

    EXPECT_EQ(Find("After").anchoredPosition, Vec2(158, 3));
    EXPECT_EQ(Find("Before").anchoredPosition, Vec2(-58, -40));
    // Compared with a tolerance, as the angle's sine and cosine are not exact in floating point.
    EXPECT_LT(Length(Find("Moon").anchoredPosition - Vec2(50, 101)), 0.001f);
}

TEST_F(FittersTest, AnIconAndTextPairIsAsWideAsTheTwo)
{
    auto& pair = *Build(R"(<Use template="IconText"/>)").Get<ImageTextPair>();
    pair.Set(Picture::Find("Icons/Cash"), "12,345", true);
    pair.SetOtherSprite(-1, Picture::Find("Icons/Cash"));

    // The width is a fixed 12 plus the icon's 64 plus what the text asks for; the height is the
    // icon's alone.
    EXPECT_EQ(pair.node().size(), Vec2(12 + 64 + pair.text->preferredWidth(), 64));
}

} // namespace

} // namespace ox
