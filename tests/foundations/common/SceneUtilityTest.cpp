/*
 * Checks helpers that search nodes, tell what is under the pointer, fit panels to the screen and
 * log during development, each against a small scene or screen size set up for it.
 */
#include "engine/graphics/Screen.h"
#include "engine/graphics/Text.h"
#include "engine/platform/BuildSettings.h"
#include "engine/ui/Input.h"
#include "foundations/common/DevLog.h"
#include "foundations/common/Nodes.h"
#include "foundations/common/Rects.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using SceneUtilityTest = EngineFixture;

TEST_F(SceneUtilityTest, SearchesGoDepthFirst)
{
    Node& root = Build(R"(
        <Node name="Root">
          <Node name="Fx1" active="false"><Node name="Fx2"/><Text name="Label"/></Node>
          <Node name="label"/> <Node name="fx"/> <Node name="Fx3"/>
        </Node>)");

    EXPECT_EQ(Utility::Search(root, "ROOT"), &root);
    // Label is found before its namesake in lower case, although it lies under an inactive node.
    EXPECT_EQ(Utility::Get<Text>(root, "label"), &Find<Text>("Label"));
    EXPECT_EQ(Utility::Get<Text>(root, "Nothing"), nullptr);
    // This search minds case, so fx is left out, and it does not go below a match, so Fx2 is
    // missing.
    EXPECT_THAT(Utility::SearchAllStartsWith(root, "Fx"), testing::ElementsAre(&Find("Fx1"), &Find("Fx3")));
}

TEST_F(SceneUtilityTest, KnowsWhatLiesUnderThePointer)
{
    BuildOnCanvas(R"(
        <Node name="Panel"><Text name="Card" size="100 100" raycastTarget="true"/></Node>
        <Image name="Dragged" size="100 100"/>)");
    EXPECT_FALSE(Utility::IsPointerOverUIObject());
    // The posted move counts only after the next frame, hence the Step.
    Input::PostPointerMove(Screen::size() / 2.0f);
    Step();

    EXPECT_TRUE(Utility::IsPointerOver(Find("Card")));
    EXPECT_FALSE(Utility::IsPointerOver(Find("Panel")));
    EXPECT_TRUE(Utility::IsPointerOverChildOf(Find("Panel")));
    EXPECT_EQ(Utility::GetCurrentSelectedObject<Text>(), &Find<Text>("Card"));
}

TEST_F(SceneUtilityTest, KeepsAPanelOnADenseScreen)
{
    Screen::SetPixelSize({1440, 2560});
    // 1440 by 2560 pixels count as 720 by 1280 units here. x is a left edge, at most 720 - 200 =
    // 520, and y a top edge, between the height of 300 and 1280.
    EXPECT_EQ(Utility::ClampResolution({700, 2000}, {200, 300}), Vec2(520, 1280));
    EXPECT_EQ(Utility::ClampResolution({-5, 10}, {900, 300}), Vec2(0, 300));
    // The ratios 1440 / 720 = 2 and 10240 / 1280 = 8 meet at half weight in their geometric mean,
    // the root of 16.
    EXPECT_FLOAT_EQ(Utility::GetScale(1440, 1280 * 8, {.matchWeight = 0.5f}), 4);
}

TEST_F(SceneUtilityTest, TheDevelopmentLogIsSilentInTheDeliveredGame)
{
    Utility::LogError("unheard");
    BuildSettings::Set("developmentMode", true);
    ExpectError("lost (Root)");
    Utility::LogError("lost", &Node::Create("Root"));
}

} // namespace
} // namespace ox
