/*
 * Checks toasts and the spotlight that blocks touches around a target. One toast node is reused
 * for successive messages, so the tests look for anything left over from the previous one: its
 * text, offset, tilt or closing time. The spotlight is tested by asking which node a touch at a
 * given point would hit.
 */
#include "engine/ui/Button.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/WidgetFixture.h"
#include "foundations/ui/windows/CenterText.h"
#include "foundations/ui/windows/Fading.h"
#include "foundations/ui/windows/InverseBlocker.h"
#include "support/TableFixture.h"

namespace ox
{

namespace
{

using ToastTest = WidgetFixture;

TEST_F(ToastTest, GoldOpensAfterItsDelayAndIsGoneAfterTwoSeconds)
{
    BuildOnCanvas(R"(<Use template="IconToast" name="Toast"/>)");
    auto& toast = Find<CenterText>("Toast");
    toast.ShowGold(35);

    RunFor(0.25f);
    EXPECT_EQ(toast.canvasGroup->alpha, 0);
    RunFor(0.4f);
    EXPECT_EQ(player.TextOf("Toast"), "+35");
    EXPECT_EQ(toast.node().size(), Vec2(Find("Pair").size().x + 64, toast.boxHeight));
    // The two seconds run from the call and include the delay: still active at 1.95 s, gone at
    // 2.05 s.
    RunFor(1.3f);
    EXPECT_TRUE(toast.IsActive());
    RunFor(0.1f);
    EXPECT_FALSE(toast.IsActive());
}

TEST_F(ToastTest, ANewOneCutsTheLastOffAndTapsGoThrough)
{
    BuildOnCanvas(R"(<Use template="Toast" name="Toast"/> <Button name="Beneath" size="100 50"/>)");
    auto& toast = Find<CenterText>("Toast");
    toast.Show("First");
    RunFor(1.2f);
    // The box starts again from zero height, and no leftover end of the first toast may hide the
    // second.
    toast.Show("Second");
    EXPECT_EQ(toast.node().size().y, 0);

    RunFor(1);
    EXPECT_EQ(player.TextOf("Toast"), "Second");
    // The toast moved in front of the button it was declared before, yet it must not catch the
    // button's taps.
    EXPECT_EQ(toast.node().siblingIndex(), 1);
    EXPECT_TRUE(player.CanTap("Beneath"));
}

TEST_F(ToastTest, AFloatingOneAlwaysComesToRestAtTheSamePlace)
{
    BuildOnCanvas(R"(<Use template="Toast" name="Toast" at="0 0"/>)");
    auto& toast = Find<CenterText>("Toast");
    // The second round would come to rest elsewhere if the float started from the place where the
    // first had ended.
    for (int round = 0; round < 2; ++round)
    {
        toast.ShowFloating("Hello", 0.5f);
        EXPECT_FALSE(toast.IsActive());
        RunFor(1);
        EXPECT_TRUE(player.IsVisible("Toast"));
        EXPECT_EQ(toast.node().anchoredPosition.y, 0);
        RunFor(3);
    }
}

TEST_F(ToastTest, AnItemIsAnnouncedByNameAndAWeaponIsTilted)
{
    // Has to be set up before Load and stay alive while the items are in use.
    const TableFixture tables;
    ResourceItem::Load();
    BuildOnCanvas(R"(<Use template="IconToast" name="Toast"/>)");
    // The weapon goes first, so the plain item also proves that the tilt is taken back.
    for (const bool weapon : {true, false})
    {
        // Taking the front relies on the tables holding at least one weapon and one other item.
        const ResourceItem& item =
            *ResourceItem::GetAll([=](const ResourceItem& each) { return each.isWeapon() == weapon; }).front();
        Find<CenterText>("Toast").ShowItem(item, 0, 1);
        RunFor(0.5f);
        player.Screenshot(weapon ? "toast-weapon" : "toast-item");

        EXPECT_EQ(player.TextOf("Toast"), "New item: " + item.name() + "!");
        EXPECT_EQ(Find<Image>("Icon").sprite, item.iconSprite());
        EXPECT_EQ(Find("Icon").localRotation, weapon ? 45 : 0);
    }
}

using SpotlightTest = WidgetFixture;

TEST_F(SpotlightTest, OnlyTheTargetCanBeTouchedWhateverItsParentAndPivot)
{
    BuildOnCanvas(R"(<Button name="Floor" anchor="fill"/>
                     <Node at="100 -200" scale="2"><Image name="Target" size="100 50" pivot="0 1"
                                                          raycastTarget="false"/></Node>
                     <Use template="Spotlight" name="Spotlight"/>)");
    auto& spotlight = Find<InverseBlocker>("Spotlight");
    // The target ignores raycasts, so a touch let through there lands on the floor behind it.
    const auto reachesFloor = [](float x, float y) { return Pointer::Hit({x, y}) == &Find("Floor"); };

    spotlight.Set(true, &Find("Target"));
    // The parent sits at (460, 440). With scale 2 and a top-left pivot the target covers x 460 to
    // 660 and y 340 to 440; the points lie one unit inside and outside those edges.
    EXPECT_TRUE(reachesFloor(461, 341) && reachesFloor(659, 439));
    for (const Vec2 outside : {Vec2(459, 400), {661, 400}, {500, 339}, {500, 441}, {1, 1}, {719, 1279}})
        EXPECT_FALSE(reachesFloor(outside.x, outside.y)) << outside.x << ' ' << outside.y;

    // Without a target there is no opening, so touches are blocked everywhere.
    spotlight.Set(true);
    EXPECT_FALSE(reachesFloor(500, 400) || reachesFloor(360, 640));
    spotlight.Set(false);
    EXPECT_TRUE(reachesFloor(1, 1));
}

} // namespace

} // namespace ox
