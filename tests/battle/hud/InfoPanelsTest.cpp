/*
 * Checks the panels that explain a unit, an item or a skill: when they open and close, what they
 * read from their subject and whether their text fits in each language. The constructor begins a
 * run, so the tests can add pieces at once. Some reach a panel by tapping a piece on the board,
 * others call Show with an item that was never placed there. The unit panel refreshes itself while
 * open, so tests change the unit and wait, whereas the item box is shown again to read its item
 * anew.
 */
#include "battle/board/items/ItemUnit.h"
#include "battle/flow/hud/tooltips/ItemInfoOptionBox.h"
#include "battle/flow/hud/tooltips/ItemInfoPanel.h"
#include "battle/flow/hud/tooltips/SkillInfoPanel.h"
#include "battle/flow/hud/tooltips/UnitInfoPanel.h"
#include "battle/hud/HudFixture.h"
#include "engine/graphics/Image.h"
#include "foundations/common/Colors.h"
#include "foundations/common/text/TextFormats.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/Gauge.h"

namespace ox
{
namespace
{

class InfoPanelsTest : public HudFixture
{
public:
    InfoPanelsTest() { Begin(); }

    static UnitInfoPanel& unitPanel() { return *hud().unitInfoPanel; }
    static ItemInfoPanel& tooltip() { return *hud().itemInfoPanel; }
    static ItemPtr NewItem(int id) { return std::make_shared<Item>(id); }
};

TEST_F(InfoPanelsTest, TheUnitPanelFollowsItsUnitUntilATapElsewhere)
{
    GameUnit& hero = AddHero(Knight, 4);
    player.Tap(PointOn(hero));
    EXPECT_EQ(player.TextOf("UnitName"), hero.resUnit->name());
    EXPECT_EQ(unitPanel().tierCondGroup->value(), 2);
    EXPECT_EQ(player.TextOf("SkillTier"), "2" + L("Tier"));

    hero.SetHp(12);
    hero.SetShield(5);
    // The next id is the same skill one tier up. Tier 3 is above the 2 shown before, so it appears
    // in the buffed colour, and the shield of 5 stands in brackets behind the 12 health.
    hero.resSkill = ResourceSkill::Get(hero.resSkill->id + 1);
    player.Wait(0.6f);
    EXPECT_EQ(player.TextOf(unitPanel().hpGauge->valueText), "12 <color=#FFFFFF>(5)</color>");
    EXPECT_EQ(player.TextOf("SkillTier"), Utility::Coloring("3" + L("Tier"), Colors::buffed));

    // A tap inside the panel does not count as one elsewhere; the tap at the lower left below
    // does.
    player.Tap("SkillArea");
    EXPECT_TRUE(unitPanel().IsActive());
    player.Tap(Vec2(20, 1200));
    EXPECT_FALSE(unitPanel().IsActive());
}

TEST_F(InfoPanelsTest, TheUnitPanelClosesWhenItsUnitLeaves)
{
    GameUnit& hero = AddHero(Knight);
    player.Tap(PointOn(hero));
    game().RemovePiece(hero);
    player.Wait(0.1f);
    EXPECT_FALSE(unitPanel().IsActive());
}

TEST_F(InfoPanelsTest, AnEnemyWithoutASkillShowsItsLootAndABossDoesNot)
{
    game().ClearEnemies();
    GameUnit& slime = *game().BatchEnemyUnit(20000, {3, 3}, 1, GameUnit::NoBoss, {100, 110}, true);
    // Enemies stand in the battle view, so the camera has to move there before the slime can be
    // tapped.
    SwipeTo(MainUI::BattleView);
    player.Tap(PointOn(slime));
    EXPECT_EQ(unitPanel().node().size().y, 302);
    EXPECT_EQ(player.TextOf("Magic"), "0");
    EXPECT_TRUE(player.IsVisible("Item1/EnemyNote"));
    EXPECT_FALSE(player.IsVisible("Item2"));
    CheckScreen("hud-enemy-info");

    // The panel stays open while the slime becomes a boss, and the note has to vanish with the
    // next refresh, without another tap.
    slime.SetBoss(GameUnit::EliteBoss);
    player.Wait(0.6f);
    EXPECT_FALSE(player.IsVisible("Item1/EnemyNote"));
}

TEST_F(InfoPanelsTest, TheMainStatSumsItsOptionAndShowsWhetherItIsRaisedOrWeakened)
{
    const ItemPtr item = NewItem(Sword);
    // The main value and its addition share one line: 10 + 2 = 12, with colour 1 for raised.
    item->options = {{"Atk", "10"}, {"AddAtk", "2", true}};
    tooltip().Show(item);
    EXPECT_EQ(tooltip().statText->text, "12");
    EXPECT_EQ(tooltip().statTextColor->value(), 1);

    // The ratio applies to the sum: 12 * 0.5 = 6. The colour turns to -1 for weakened even though
    // the addition is still there.
    item->SetRatio(0.5f);
    tooltip().Show(item);
    EXPECT_EQ(tooltip().statText->text, "6");
    EXPECT_EQ(tooltip().statTextColor->value(), -1);
}

TEST_F(InfoPanelsTest, AnOptionFlashesOnlyTheFirstTimeItIsSeen)
{
    const ItemUnit& piece = *game().GetItem(Sword);
    const Image& flash = *tooltip().options[0]->optionEffect;
    player.Wait(0.5f);
    player.Tap(PointOn(piece));
    EXPECT_TRUE(flash.IsActive());

    player.Wait(1);
    player.Tap(PointOn(piece));
    // Shows that the second tap did open the box; otherwise a closed box would explain the missing
    // flash.
    EXPECT_TRUE(tooltip().IsActive());
    EXPECT_FALSE(flash.IsActive());
}

TEST_F(InfoPanelsTest, EveryItemAndSkillIsExplainedLegiblyInEveryLanguage)
{
    GameUnit& hero = AddHero(Knight);
    const Rect screen{Vec2(0), Vec2(720, 1280)};
    for (const Localizer::Locale locale : Localizer::LOCALES)
    {
        Localizer::Instance().ChangeLocale(locale);
        for (const ResourceItem* record : ResourceItem::GetAll())
        {
            tooltip().Show(NewItem(record->id), {400, 0});
            // An item without a single line of explanation fails here.
            EXPECT_TRUE(tooltip().options[0]->IsActive()) << record->id;
            // This looks at one corner of the box alone; texts that do not fit are left to
            // ScreenFaults.
            EXPECT_TRUE(screen.Contains(tooltip().node().worldRect().min)) << record->id;
            EXPECT_EQ(player.ScreenFaults(), std::vector<std::string>()) << record->id;
        }
        tooltip().Hide();

        unitPanel().Show(hero, {0, 1000});
        for (const ResourceSkill* skill : ResourceSkill::GetAll())
        {
            hero.resSkill = skill;
            // Called by hand, so that no time has to pass for the refresh with each skill.
            unitPanel().Reload();
            hud().skillInfoPanel->Show(*skill, {320, 400}, hero);
            EXPECT_EQ(player.ScreenFaults(), std::vector<std::string>()) << skill->id;
        }
        unitPanel().Hide();
    }
}

} // namespace
} // namespace ox
