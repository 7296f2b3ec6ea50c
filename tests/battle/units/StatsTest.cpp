/*
 * Checks how a unit's numbers come about from its level, card, buildings, items and buffs, and
 * that they go back when a source is removed. The tests set up a unit through attribute strings,
 * change one source at a time and compare the totals exactly, since a small remainder would add up
 * over many stages. Three aliases of the same fixture sort them into stats, equipment and buffs.
 */
#include "battle/units/UnitFixture.h"

#include "engine/graphics/Canvas.h"
#include "foundations/common/WorkTimer.h"

namespace ox
{
namespace
{

using UnitStats = UnitFixture;

TEST_F(UnitStats, GrowWithTheMergeLevelInSinglePrecision)
{
    GameUnit& hero = Ally("Hp=100 Atk=1000 AttackInterval=1.3", {0, 0});
    // Level 5 multiplies by 4.8. In single precision that is slightly more than 4.8, so 100 health
    // come to just above 480 and round up to 481. Computing in double precision would change this
    // value.
    const std::array maxHp{100, 160, 260, 360, 481, 600, 700};
    for (int level = 1; level <= 7; ++level)
    {
        hero.SetLevel(level);
        EXPECT_EQ(hero.maxHp, maxHp[level - 1]);
    }
    hero.SetLevel(5);
    EXPECT_EQ(hero.atk, 4800);
    hero.SetLevel(4);
    EXPECT_FLOAT_EQ(hero.attackInterval(), 1);
    hero.SetLevel(9);
    EXPECT_EQ(hero.level(), 7);

    // Setting the level that the unit already has must not play a sound. The history is cleared
    // first, as the earlier changes may have left entries.
    Audio::ClearHistory();
    hero.SetLevel(7);
    EXPECT_THAT(Audio::history(), IsEmpty());
}

TEST_F(UnitStats, FollowTheCardLevelOfHeroesOutsideTheTutorial)
{
    // The card of level 5 unlocks the first potential but not the second. Level 2 alone gives 160
    // health and the card doubles it to 320. Taking 150 from the mana limit ends at 0 and not
    // below.
    const int id =
        Record("Type=Player Hp=100", R"(<Potential ReqLevel="4"><ReduceMaxMana>150</ReduceMaxMana></Potential>
                                                   <Potential ReqLevel="6"><Hp>5</Hp></Potential>)");
    GameManager::Get().data.cards.push_back(std::make_shared<CardData>(id, 5, 0));
    const GameUnit& hero = Place(id, Team::Player, {0, 0}, 2);
    EXPECT_EQ(hero.maxHp, 320);
    EXPECT_EQ(hero.maxMana, 0);

    GameManager::Get().currentTheme = -1;
    EXPECT_EQ(Place(id, Team::Player, {1, 0}, 2).maxHp, 160);
}

TEST_F(UnitStats, AttackCombinesSharesFlatBonusesAndBuildings)
{
    Building("AddAtkByMaxHpPer", 2);
    GameUnit& hero = Ally("Atk=25 AttackCount=3", {0, 0});
    GameUnit& foe = Foe("Atk=25 AttackCount=0", {0, 5});
    hero.Equip(Gear("Atk=10 AtkPer=50"));
    // The building adds 2% of 1000 health, which is the 20. The foe's total further down has no
    // such part, so buildings help the player's side alone.
    EXPECT_EQ(hero.GetAtk(), 20 + 38 + 4);

    // A change of -900% would make the attack speed negative. The interval is held at 10 instead,
    // and an attack count of 0 still counts as one.
    foe.Equip(Gear("Atk=25 Range=1 AtkSpeedPer=-900"));
    EXPECT_EQ(foe.GetAtk(), 25 + 12);
    EXPECT_EQ(foe.GetAtkCount(), 1);
    EXPECT_EQ(foe.atkRange().sum, 2);
    EXPECT_FLOAT_EQ(foe.attackInterval(), 10);
}

TEST_F(UnitStats, SkillTierFollowsLevelAndItemsWithinTheTiersThatExist)
{
    const int skill = Skill("MAtkPer=50");
    Write<ResourceSkill>(skill + 1, "");
    Write<ResourceSkill>(skill + 2, "");
    GameUnit& hero = Ally(Format("Skill={0} MAtk=200", skill), {0, 0});
    EXPECT_EQ(hero.GetMAtk(), 100);

    const ItemPtr book = Gear("SkillTierUp=1");
    hero.Equip(book);
    EXPECT_EQ(hero.resSkill->id, skill + 1);
    // The next tier has an empty record. The result of -2 is -1% of 200, so an unset MAtkPer
    // counts as -1 and not as 0.
    EXPECT_EQ(hero.GetMAtk(), -2) << "a skill without MAtkPer";
    hero.UnEquip(book->resItem->id);
    EXPECT_EQ(hero.resSkill->id, skill);
    hero.SetLevel(7);
    EXPECT_EQ(hero.resSkill->id, skill + 2);
    // The tier is held within the records that exist: -9 leads to the first one, even at level 7.
    hero.Equip(Gear("SkillTierUp=-9"));
    EXPECT_EQ(hero.resSkill->id, skill);
}

TEST_F(UnitStats, NothingOfAFormerLifeComesOutOfThePool)
{
    const int id = Record("Hp=100");
    GameUnit& first = Place(id, Team::Enemy, {0, 5}, 3);
    // From here to the removal the test dirties whatever a new life must find reset: totals, rank,
    // flags, links to other units and the look of the gauges.
    first.Equip(Gear("Hp=50 Shield=30 AtkPer=7 SuperShield=2"));
    first.SetBoss(GameUnit::FinalBoss);
    first.equipable = false;
    first.isSummoned = true;
    first.parentUnit = first.killedBy = &Ally("", {0, 0});
    first.buffPanel->SetViewMode(true);
    first.hpGauge->canvasGroup->alpha = 0;
    const Ref<GameUnit> formerLife = first.ThisLife();
    board.RemovePiece(first);

    const GameUnit& second = Place(id, Team::Enemy, {0, 5});
    // The pool must hand out the same object again, or the checks below would prove nothing. The
    // old reference is empty all the same, because it belongs to one life and not to the address.
    ASSERT_EQ(&second, &first);
    EXPECT_FALSE(formerLife);
    EXPECT_EQ(Totals(second), BuffTotals());
    EXPECT_EQ(std::tuple(second.level(), second.hp, second.shield, second.superShield(), second.boss()),
              std::tuple(1, 100, 0, 0, 0));
    EXPECT_TRUE(second.equipable && !second.isSummoned && !second.parentUnit && !second.killedBy);
    EXPECT_TRUE(second.items.empty() && second.buffPanel->icons().empty() && second.hpGauge->IsActive());
    EXPECT_EQ(std::tuple(second.buffPanel->node().localScale, second.hpGauge->canvasGroup->alpha),
              std::tuple(Vec2(1), 1));
}

using Equipment = UnitFixture;

TEST_F(Equipment, EqualItemsFuseInAChainEvenWhenTheUnitIsFull)
{
    const int sword = GearRecord("Atk=10");
    Write<ResourceItem>(sword + 1, "Tier=2 Atk=25");
    Write<ResourceItem>(sword + 2, "Tier=3 Atk=60");
    GameUnit& hero = Ally("Atk=0", {0, 0});
    for (const ItemPtr& item : {std::make_shared<Item>(sword), std::make_shared<Item>(sword + 1), Gear("Def=1")})
        ASSERT_TRUE(hero.Equip(item));
    const ItemPtr fourth = Gear("MAtkPer=5");
    // The unit holds three items and nothing matches the fourth. A refused item keeps its options
    // unchanged, including the magic that a unit without a skill would turn into attack.
    EXPECT_FALSE(hero.Equip(fourth));
    EXPECT_TRUE(fourth->HasValue("MAtkPer"));

    // The third sword fuses with the first into tier 2, which then fuses with the tier 2 already
    // held into tier 3. Three items become two, so being full does not matter.
    EXPECT_TRUE(hero.Equip(std::make_shared<Item>(sword)));
    ASSERT_EQ(hero.items.size(), 2u);
    EXPECT_EQ(hero.items.back()->resItem->id, sword + 2);
    EXPECT_EQ(hero.GetAtk(), 60);
    EXPECT_EQ(hero.buffPanel->icons().size(), 2u);

    EXPECT_TRUE(hero.Equip(std::make_shared<Item>(sword + 2)));
    EXPECT_EQ(hero.items.size(), 3u) << "the highest tier does not fuse";
}

TEST_F(Equipment, MagicCountsAsAttackWithoutASkillAlsoAfterAFusion)
{
    const int wand = GearRecord("MAtkPer=10");
    Write<ResourceItem>(wand + 1, "Tier=2 MAtkPer=22");
    GameUnit& hero = Ally("Atk=0", {0, 0});
    hero.Equip(std::make_shared<Item>(wand));
    hero.Equip(std::make_shared<Item>(wand));
    // The fused wand replaces both old ones, so the total is 22 and not 20 or 42, and no magic is
    // left in it.
    EXPECT_EQ(Totals(hero), BuffTotals{.atk = 22});
}

TEST_F(Equipment, LevelItemsNeedTheirLevelAndTileBuffsAreRefused)
{
    GameUnit& hero = Ally("", {0, 0}, 2);
    const ItemPtr potion = Gear("Type=Instant MergeLevelFrom=1 MergeLevelTo=2");
    // The potion fits level 2 and lifts the unit to 3. It is used up at once and takes no slot,
    // and at level 3 it no longer fits.
    EXPECT_TRUE(hero.Equip(potion));
    EXPECT_FALSE(hero.Equip(potion));
    EXPECT_FALSE(hero.Equip(Gear("Type=Instant MergeLevelFrom=1")));
    EXPECT_FALSE(hero.Equip(Gear("Type=TileBuff Atk=5")));
    EXPECT_EQ(hero.level(), 3);
    EXPECT_THAT(hero.items, IsEmpty());
}

TEST_F(Equipment, ThatIsTakenOffTakesItsAuraAlong)
{
    int column = 0;
    for (const auto& [option, aura] :
         {std::pair("NearAttackByMaxHpPer", "Item_007a"), {"ShadowAttackPer", "Item_006a"}})
    {
        GameUnit& hero = Ally("", {column++, 0});
        const ItemList pair{Gear(Format("{0}=5", option)), Gear(Format("{0}=10", option))};
        for (const ItemPtr& item : pair)
            hero.Equip(item);
        // Both items carry the same option, and each has an aura of its own. Taking off the first
        // must leave one effect, and taking off the second none.
        for (const int left : {1, 0})
        {
            hero.UnEquip(pair[1 - left]->resItem->id);
            Step();
            EXPECT_EQ(CountEffects(hero, aura), left) << option;
        }
    }
}

TEST_F(Equipment, LiftsTheStarsOfAUnitWithoutABarOverTheItemIcons)
{
    GameUnit& hero = Ally("Height=40", {0, 0});
    const auto stars = [&] { return hero.levelIcon->node().anchoredPosition.y; };
    EXPECT_FLOAT_EQ(stars(), 40 + 19);
    hero.ShowHpGauge(false);
    EXPECT_FLOAT_EQ(stars(), 40);

    const ItemPtr sword = Gear("Atk=1");
    hero.Equip(sword);
    EXPECT_FLOAT_EQ(stars(), 40 + 10);
    hero.buffPanel->SetActive(false);
    // The panel was switched off directly, so the unit has to be told to place its stars anew.
    hero.UpdateHeight();
    EXPECT_FLOAT_EQ(stars(), 40);
    hero.buffPanel->SetActive(true);
    hero.UnEquip(sword->resItem->id);
    EXPECT_FLOAT_EQ(stars(), 40);
}

TEST_F(Equipment, AMergeKeepsUpToThreeItemsAndLetsThePlayerChooseAmongMore)
{
    const int id = Record("Atk=0");
    GameUnit& hero = Place(id, Team::Player, {0, 0});
    GameUnit& twin = Place(id, Team::Player, {1, 0});
    GameUnit& elder = Place(id, Team::Player, {2, 0}, 2);
    const ItemList gear{Gear("Atk=1"), Gear("Atk=10"), Gear("Atk=100"), Gear("Atk=1000")};
    hero.Equip(gear[0]);
    twin.Equip(gear[1]);
    elder.Equip(gear[2]);
    elder.Equip(gear[3]);

    // Only different units of equal level merge, and the elder is one level above the hero here.
    EXPECT_FALSE(hero.CanMerge(elder) || hero.CanMerge(hero));
    ASSERT_TRUE(hero.CanMerge(twin));
    hero.MergeWith(twin);
    EXPECT_EQ(std::tuple(hero.level(), hero.GetAtk()), std::tuple(2, 11));

    // At 100 percent the extra level is certain: the merge lifts the hero from 2 to 3 and the
    // building to 4.
    Building("MergeLevelUpPer", 100);
    hero.MergeWith(elder);
    // Four items are one too many. Until the player has chosen, the hero wears none of them, hence
    // the attack of 0.
    EXPECT_EQ(std::tuple(hero.level(), hero.GetAtk()), std::tuple(4, 0));
    EXPECT_EQ(board.fieldUnits.size(), 1u);
    ASSERT_EQ(board.notes.itemChoice, gear);
    // The three chosen items give 1 + 100 + 1000, and the one left out goes to the board instead
    // of being lost.
    board.notes.onItemsChosen({gear[0], gear[2], gear[3]});
    EXPECT_EQ(hero.GetAtk(), 1101);
    ASSERT_EQ(board.items.size(), 1u);
    EXPECT_EQ(board.items.front()->item, gear[1]);
}

using Buffs = UnitFixture;

TEST_F(Buffs, EveryKindRevertsToExactlyTheTotalsItFound)
{
    constexpr std::string_view everything =
        "Atk=7 AddAtk=3 AtkPer=13 BuffAtkCount=1 MAtk=9 MAtkPer=17 AddMAtkPer=11 Hp=31 BaseHp=19 HpPer=23 ManaPer=7 "
        "GainManaPer=33 AtkSpeedPer=29 AddAtkSpeedPer=3 Shield=41 AddShield=5 ShieldPer=9 Range=1 Drain=7 SkillDrain=3";
    GameUnit& foe = Foe("MAtk=37", {0, 5});
    foe.Equip(Gear("AtkPer=7 HpPer=3 AtkSpeedPer=11 Drain=1"));
    Start();
    // The foe already wears gear, so the buffs must return to totals that are not zero.
    const BuffTotals found = Totals(foe);
    const int maxHp = foe.maxHp;

    const ItemPtr item = Gear(everything);
    const std::vector<Buff> buffs{
        Buff(foe, item, 0.5f, BuffType::TileBuff),
        Buff(foe, *ResourceSkill::Get(Skill(Format("ChangeAttackSkill=4 {0}", everything)))),
        Buff(foe, {BuffType::Slow, 30}),
        Buff(foe, {BuffType::Atk, 12}),
        Buff(foe, {BuffType::HitAtkSpeedPerDebuff, -17}),
        Buff(foe, {BuffType::AllStat, 10}),
    };
    for (const Buff& buff : buffs)
    {
        const BuffTotals before = Totals(foe);
        foe.buffManager->Add(buff);
        // Each buff has to change something. One without effect would pass the final comparison
        // for nothing.
        EXPECT_NE(Totals(foe), before) << buff.type;
    }
    // The source item is emptied and the level goes up and back while the buffs are on. Removal
    // therefore has to take off the amounts that were added, not work them out again.
    item->options.clear();
    foe.SetLevel(4);
    foe.SetLevel(1);
    for (const Buff& buff : buffs)
        foe.buffManager->Remove(buff.type);

    EXPECT_EQ(Totals(foe), found);
    foe.UpdateHp();
    EXPECT_EQ(std::tuple(foe.maxHp, foe.atkRange().sum), std::tuple(maxHp, 1));
}

TEST_F(Buffs, ASkillBuffScalesByItsHolderAndSharesItsTypeWithOtherSkills)
{
    GameUnit& hero = Ally("MAtk=20", {0, 0});
    hero.Equip(Gear("AddSkillAtkSpeedPer=5"));
    Start();
    hero.buffManager->Add(
        Buff(hero, *ResourceSkill::Get(Skill("AtkType=Buff Time=5 Atk=3 AddAtk=100 MAtkPer=50 AtkSpeedPer=25"))));
    // Of the attack speed, 0.25 comes from the skill's AtkSpeedPer=25 and 0.05 from the gear's
    // AddSkillAtkSpeedPer=5.
    EXPECT_EQ(Totals(hero), (BuffTotals{.attackSpeedPer = 0.25f + 0.2f + 0.05f, .atk = 123}));

    // The second skill finds a buff of its type in place. Its 5000 attack is not added, but its
    // time counts: everything ends after 1 second, not after the 5 of the first.
    hero.buffManager->Add(Buff(hero, *ResourceSkill::Get(Skill("Time=1 AddAtk=5000"))));
    RunFor(0.9f);
    EXPECT_EQ(hero.buffManager->atk, 123);
    RunFor(0.2f);
    EXPECT_EQ(Totals(hero), BuffTotals());
}

TEST_F(Buffs, ABurnTicksThreeTimesAndMayKill)
{
    GameUnit& hero = Ally("Atk=100", {0, 0});
    GameUnit& foe = Foe("", {0, 1});
    GameUnit& frail = Foe("Hp=105", {1, 1});
    hero.Equip(Gear("RedTickDamagePer=10"));
    Start();
    foe.Damaged(hero.GetDamage(1, false), &hero);
    frail.Damaged(hero.GetDamage(1, false), &hero);

    // The hit takes 100. Burns of 10 follow shortly before 0.25, 1.25 and 2.25 seconds, and the
    // last 2 seconds show that there is no fourth.
    for (const auto& [seconds, hp] :
         {std::pair(0.15f, 900), {0.1f, 890}, {0.9f, 890}, {0.1f, 880}, {1.0f, 870}, {2.0f, 870}})
    {
        RunFor(seconds);
        EXPECT_EQ(foe.hp, hp);
    }
    EXPECT_FALSE(frail.live);
    // The foe burns for 30. The frail one has 5 health left after the hit, yet its deadly tick
    // counts in full as 10.
    EXPECT_EQ(hero.itemDamageSum, 40);
    EXPECT_EQ(CountEffects(foe, "Item_004"), 0);
}

TEST_F(Buffs, AnAuraFollowsThoseWithinItsRange)
{
    const int aura = Skill(
        "Type=Passive PassiveTrigger=InRange AtkType=Buff TargetType=Team RangeType=Sum RangeSum=1 Time=-1 AddAtk=5");
    Ally(Format("Skill={0}", aura), {0, 0});
    GameUnit& ally = Ally("Atk=10", {1, 0});
    Start();
    // The second stay in column 1 shows that the bonus does not pile up to 20. Leaving the range
    // ends it, although its Time of -1 sets no limit.
    for (const auto& [column, attack] : {std::pair(1, 15), {1, 15}, {2, 10}, {1, 15}})
    {
        ally.tilePos.x = column;
        RunFor(0.55f);
        EXPECT_EQ(ally.GetAtk(), attack);
    }
}

TEST_F(Buffs, ItemsBurnHealAndShieldOnceASecond)
{
    GameUnit& hero = Ally("", {1, 1});
    GameUnit& summoner = Foe("", {3, 1});
    hero.Equip(Gear("NearAttackByMaxHpPer=5 AutoHealPer=2"));
    hero.Equip(Gear("NearAttackByMaxHpPer=10 AutoShieldHealPer=3"));
    Start();
    const GameUnit& summon = *board.SummonUnit({2, 2}, Record("Speed=0 Atk=0"), 1, Team::Enemy, summoner);
    hero.SetHp(500);
    RunFor(1.1f);
    // One tick falls within 1.1 seconds. Both burns add up to 15% of the hero's 1000 health and
    // reach the summon diagonally next to it, but not the summoner two columns away. Healing is 2%
    // and the shield 3% of the same 1000.
    EXPECT_EQ(std::tuple(summon.hp, summoner.hp, hero.hp, hero.shield), std::tuple(850, 1000, 520, 30));
}

TEST_F(Buffs, ATickOrAuraThatIsDueAsTheFieldIsTidiedLeavesNothingForTheNextStage)
{
    const int aura = Skill("Type=Passive PassiveTrigger=InRange AtkType=Buff TargetType=Team AddAtk=5 Time=-1");
    GameUnit& hero = Ally(Format("Skill={0}", aura), {1, 1});
    hero.Equip(Gear("AutoShieldHealPer=3"));
    Foe("", {3, 1});
    // Each of these is the older timer, and so runs first in the pass in which the unit's is due.
    for (const float seconds : {0.5f, 1.0f})
    {
        // The stage is stopped at the very moment when the aura, at half a second, or the item, at
        // one second, is due. A tick that still ran would leave 5 attack or a shield of 30.
        WorkTimer::Do(&board, seconds, [this] { Stop(); });
        Start();
        RunFor(1.1f);
        EXPECT_EQ(std::tuple(hero.shield, hero.buffManager->atk), std::tuple(0, 0)) << seconds;
    }
}

} // namespace
} // namespace ox
