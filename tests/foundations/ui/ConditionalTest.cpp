/*
 * Checks the components that turn a pushed number into a visible change, such as activity, colour,
 * text, size or whether a button can be used. A number enters through SetValue, either on one
 * switch or on a root or group that passes it on, and each switch compares it with its pairs in
 * order. The first pair that holds is applied; when none does, the target stays as it was. That
 * last rule is why several tests reset the target or push values in a set order.
 */
#include "foundations/ui/displays/Conditional.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "foundations/ui/WidgetFixture.h"

namespace ox
{

namespace
{

using ConditionalTest = WidgetFixture;

TEST_F(ConditionalTest, EachConditionComparesThePushedValueWithItsOwn)
{
    // Each sign stands for one pushed value, 4, 5 and 6 in turn, compared with the pair's 5. The
    // pushed value is on the left: Less holds for 4 only, giving +--.
    const std::pair<std::string, std::string> cases[] = {{"Equal", "-+-"},     {"NotEqual", "+-+"},
                                                         {"Less", "+--"},      {"Greater", "--+"},
                                                         {"LessEqual", "++-"}, {"GreaterEqual", "-++"}};
    for (const auto& [condition, expected] : cases)
    {
        Node& node = Build(R"(<Node><ConditionalSetActive target="#"><Pair value="5" result="true" condition=")" +
                           condition + R"("/></ConditionalSetActive></Node>)");
        std::string held;
        for (const int value : {4, 5, 6})
        {
            // A pair that does not hold changes nothing, so without this reset the + of one value
            // would carry over to the next.
            node.SetActive(false);
            node.Get<ConditionalBase>()->SetValue(value);
            held += node.IsActive() ? '+' : '-';
        }
        EXPECT_EQ(held, expected) << condition;
    }
}

TEST_F(ConditionalTest, TheFirstPairThatHoldsWinsAndWithoutOneNothingChanges)
{
    // The value 3 meets both pairs, and the first one makes the text red; applyAlpha="false"
    // leaves the alpha at 0.5.
    Node& node = Build(R"(<Text color="#ffffff 0.5"><ConditionalTextColor target="#">
                            <Pair condition="GreaterEqual" value="0" color="#f00" applyAlpha="false"/>
                            <Pair value="3" color="#0f0"/>
                          </ConditionalTextColor></Text>)");
    // The order matters: 3 sets the red, then -1 meets neither pair and must leave it.
    for (const int value : {3, -1})
    {
        node.Get<ConditionalBase>()->SetValue(value);
        EXPECT_EQ(node.Get<Text>()->color, (Color{1, 0, 0, 0.5f}));
    }
}

TEST_F(ConditionalTest, ARootReachesInactiveSwitchesAndItsStartKeepsAnEarlierValue)
{
    Build(R"(<Node name="Root"><ConditionalRoot/>
               <Text name="Count" active="false"><ConditionalValueText target="#"/></Text>
               <Image name="Mark">
                 <ConditionalImage target="#" setNativeSize="true"><Pair value="-12" sprite="Icons/Gold"/></ConditionalImage>
                 <ConditionalGrayscale target="#"><Pair value="-12" result="true"/></ConditionalGrayscale>
                 <ConditionalScale target="#"><Pair value="-12" result="2 3"/></ConditionalScale>
                 <ConditionalAnchoredPosition target="#"><Pair value="-12" result="4 5"/></ConditionalAnchoredPosition>
               </Image></Node>)");
    // Pushed before the first step, so the root's own start must not replace -12 with its initial
    // value.
    Find<ConditionalRoot>("Root").SetValue(-12);
    Step();

    // Count is inactive and still shows the number, though its value() stays 0.
    EXPECT_EQ(Find<Text>("Count").text, "-12");
    EXPECT_EQ(Find<ConditionalBase>("Count").value(), 0);
    EXPECT_TRUE(Find<Image>("Mark").grayscale);
    // The markup gives Mark no size; 64 comes from the sprite through setNativeSize.
    EXPECT_EQ(Find("Mark").size(), Vec2(64));
    EXPECT_EQ(Find("Mark").localScale, Vec2(2, 3));
    EXPECT_EQ(Find("Mark").anchoredPosition, Vec2(4, 5));
}

TEST_F(ConditionalTest, GroupsSwitchAButtonOffForTaps)
{
    // The value passes from the root group to the group on Buy, from there to Switch, and back to
    // Buy as its interactable state. The group on Buy also names its own node as a target.
    BuildOnCanvas(R"(<Node name="Root"><ConditionalRootGroup targets="#Buy"/></Node>
                     <Button name="Buy" size="200 80"><ConditionalGroup targets="#Buy #Switch"/></Button>
                     <Node name="Switch"><ConditionalButtonInteractable target="#Buy">
                       <Pair value="0" result="false"/><Pair value="1" result="true"/>
                     </ConditionalButtonInteractable></Node>)");
    int clicks = 0;
    Find<Button>("Buy").onClick.Add(CountInto(clicks));
    player.Tap(Vec2(360, 640));
    // Nothing has been pushed yet, and the button is already off, as the pair for 0 says.
    EXPECT_EQ(clicks, 0);

    Find<ConditionalRootGroup>("Root").SetValue(1);
    player.Tap(Vec2(360, 640));
    EXPECT_EQ(clicks, 1);
}

} // namespace

} // namespace ox
