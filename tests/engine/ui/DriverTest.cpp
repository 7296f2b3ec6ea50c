/*
 * Tests the simulated player itself, since other tests rely on its refusals and reports. Each
 * scene is built from markup so that a node is unreachable, ambiguous, moving or badly labelled
 * for one known reason. A tap that a real user could not make must throw a DriverError naming that
 * reason.
 */
#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using DriverTest = EngineFixture;

TEST_F(DriverTest, SaysWhyAPlayerCouldNotTap)
{
    // Siblings that come later are drawn on top, so Scrim covers Under. Clipped lies 200 from the
    // centre of a mask that reaches 50 to each side.
    Build(R"(<Canvas name="Ui" sortingOrder="100">
               <Node name="Closed" hidden="true"><Button name="Inside" size="50 50"/></Node>
               <Button name="Faded" size="50 50"><CanvasGroup alpha="0"/></Button>
               <Image size="100 100"><Mask/><Button name="Clipped" at="200 0" size="50 50"/></Image>
               <Button name="Deaf" at="0 -300" size="50 50" raycastTarget="false"/>
               <Button name="Twin" at="-200 -300" size="50 50"/><Button name="Twin" at="200 -300" size="50 50"/>
               <Button name="Under" at="0 300" size="50 50"/><Image name="Scrim" at="0 300" size="200 200"/>
             </Canvas>)");
    // Faded and Inside both exist, but Inside is not below Faded, so the path finds nothing. Both
    // Twins can be reached, so the player refuses to pick one.
    const std::pair<const char*, const char*> cases[] = {
        {"Nothing", "no such node"},         {"Faded/Inside", "no such node"},
        {"Inside", "Ui/Closed is inactive"}, {"Faded", "faded out"},
        {"Clipped", "scrolled out of view"}, {"Deaf", "lets presses through"},
        {"Under", "is covered by Ui/Scrim"}, {"Twin", "2 nodes match"},
    };
    for (const auto& refusal : cases)
        EXPECT_THAT([&] { player.Tap(refusal.first); }, ThrowsMessage<DriverError>(HasSubstr(refusal.second)));
    EXPECT_THROW(player.WaitUntilVisible("Inside", 1), DriverError);
}

TEST_F(DriverTest, TapsTheReachableNamesakeOnceItStandsStill)
{
    // Window fills the canvas and covers the first Ok. Two nodes share the name, but just one can
    // be tapped, so the name is not ambiguous here.
    Build(R"(<Canvas sortingOrder="100">
               <Button name="Ok" size="80 80"/>
               <Image name="Window" anchor="fill"><Button name="Ok" at="-900 0" size="40 40"/></Image>
             </Canvas>)");
    Button& button = *player.Find("Window/Ok").Get<Button>();
    int clicks = 0;
    button.onClick.Add(button, [&] { ++clicks; });
    // The button starts outside the screen and slides in. The tap has to wait until it has
    // stopped, or it would land where the button no longer is.
    Tweens::MoveAnchoredX(button.node(), 200, 0.3f).SetEase(Ease::Linear);
    player.Tap("Ok");
    EXPECT_EQ(clicks, 1);
}

TEST_F(DriverTest, ListsTheFaultsOfVisibleLabels)
{
    Build(R"(<Canvas sortingOrder="100">
               <Text name="Fine" size="300 60" text="Start a run"/>
               <Text name="Player" size="300 60" text="DarkLord_9" richText="false"/>
               <Text name="Closed" size="20 20" text="NotHave" hidden="true"/>
               <Text name="Long" size="80 40" text="far too many words"/>
               <Text name="Key" size="300 60" text="NotHave"/>
               <Text name="Pattern" size="300 60" text="Level {0}"/>
             </Canvas>)");
    // Closed has two faults but is hidden, and Player's text is accepted with richText off. Long,
    // Key and Pattern are reported in the order of the tree.
    EXPECT_THAT(player.ScreenFaults(), ElementsAre(HasSubstr("Long overflows"), HasSubstr("Key looks like"),
                                                   HasSubstr("Pattern has an unfilled")));
}

} // namespace
} // namespace ox
