/*
 * Tries the smaller parts around a unit, each built from a short piece of markup: a skill area, an
 * ammunition gauge and two timed fills. Time is run in uneven steps to look just before and just
 * after a change.
 */
#include "battle/units/UnitFixture.h"

#include "battle/units/buffs/BuffIcon.h"
#include "battle/units/spare/AmmoGauge.h"
#include "battle/units/spare/ReloadGaugeGroup.h"
#include "battle/units/spare/SkillUnit.h"

namespace ox
{
namespace
{

using UnitParts = UnitFixture;

TEST_F(UnitParts, ASkillAreaHitsTheVisibleOpponentsInIt)
{
    GameUnit& hero = Ally("Atk=10", {3, 0});
    const std::array foes{&Foe("", {3, 1}), &Foe("", {4, 0}), &Foe("", {3, 3})};
    Start();
    foes[1]->hide = true;
    Build(R"(<Node name="Area" at="0 657.5"><Collider size="100 100"/><SkillUnit collider="#"/></Node>)");
    // Of the four units, only the foe at {3, 1} is hit. The one at {4, 0} is hidden, {3, 3} is
    // outside the collider, and the hero is on the area's own team.
    Find<SkillUnit>("Area").Init().SetTeam(Team::Player).From(hero).ShootSkill();
    EXPECT_EQ(std::tuple(hero.hp, foes[0]->hp, foes[1]->hp, foes[2]->hp), std::tuple(1000, 990, 1000, 1000));
}

TEST_F(UnitParts, AmmoComesBackSoonerWhenItHasRunOut)
{
    BuildOnCanvas(R"(<Image name="Ammo">
                       <AmmoGauge gauge="#" dividerPrefab="#Line" dividersTransform="#"/><Node name="Line"/>
                     </Image>)");
    auto& ammo = Find<AmmoGauge>("Ammo");
    ammo.Set(2, 2);
    EXPECT_EQ(ammo.node().children().back()->anchoredPosition.x, 40);
    ammo.UseAmmo();
    // With one of two shots left, 2.5 seconds bring nothing back. Once empty, the gauge is full
    // again after about 2 seconds.
    RunFor(2.5f);
    EXPECT_EQ(ammo.gauge->fillAmount, 0.5f);
    EXPECT_TRUE(ammo.UseAmmo());
    EXPECT_FALSE(ammo.UseAmmo());
    RunFor(1.9f);
    EXPECT_FALSE(ammo.HasAmmo());
    RunFor(0.2f);
    EXPECT_EQ(ammo.gauge->fillAmount, 1);
}

TEST_F(UnitParts, TimedFillsRunEvenlyAndThenGo)
{
    BuildOnCanvas(
        R"(<Node><ReloadGaugeGroup uiReloadGaugeObj="#Bar" uiReloadGauge="#Bar"/><Image name="Bar"/></Node>)");
    ReloadGaugeGroup::instance->Show(2);
    BuffPanel& strip = *Ally("", {0, 0}).buffPanel;
    // The buff has 2 of its 4 seconds left. The image shows the share that has passed, so after
    // one more second it is at 3 / 4.
    strip.AddBuff(Team::Player, "Haste", ResourceItem::Get(Sword)->iconSprite(), 2, 4, false, false, nullptr);

    RunFor(1);
    EXPECT_NEAR(Find<Image>("Bar").fillAmount, 0.5f, 0.02f);
    EXPECT_NEAR(strip.icons().at(0)->remainImage->fillAmount, 0.75f, 0.02f);
    RunFor(1.1f);
    EXPECT_FALSE(Find("Bar").IsActive());
    EXPECT_THAT(strip.icons(), IsEmpty());
}

} // namespace
} // namespace ox
