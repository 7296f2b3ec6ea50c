/*
 * Checks what skills aim at, whom they reach and what they leave behind, on small boards built
 * from attribute strings. A test writes its skill and unit records, places the units, starts the
 * stage, casts by hand and lets time run before it compares health, mana or position. The range
 * shapes are checked first and without a board, because the later tests build on them for reach
 * and splash.
 */
#include "battle/units/UnitFixture.h"

namespace ox
{
namespace
{

TEST(Ranges, CoverTheirShapes)
{
    using Shape = RangeInfo::RangeType;
    struct Case
    {
        RangeInfo range;
        Vec2Int facing;
        /// Five rows of five cells around the base, from the top.
        std::string_view cells;
    };
    for (const Case& row : {
             // A shape of None covers nothing, even with a sum of 9. A triangle starts at the base
             // and gains a cell on both sides with each step along the facing, so a sum of 3 gives
             // rows of 1, 3 and 5.
             Case{{.type = Shape::None, .sum = 9}, {0, 1}, "..... ..... ..... ..... ..... "},
             Case{{.type = Shape::Self}, {0, 1}, "..... ..... ..#.. ..... ..... "},
             Case{{.type = Shape::Sum, .sum = 1}, {0, 0}, "..... ..#.. .###. ..#.. ..... "},
             Case{{.type = Shape::Rect, .x = 2, .y = 1}, {0, 0}, "..... ##### ##### ##### ..... "},
             Case{{.type = Shape::Line, .x = 1, .y = 0, .sum = 2}, {0, 1}, ".###. .###. .###. ..... ..... "},
             Case{{.type = Shape::Line, .x = 1, .y = 0, .sum = 2}, {1, 0}, "..... ..... ..### ..... ..... "},
             Case{{.type = Shape::Line, .x = 0, .y = 0, .sum = 1}, {0, 0}, "..... ..... .##.. ..#.. ..... "},
             Case{{.type = Shape::Triangle, .sum = 3}, {0, -1}, "..... ..... ..#.. .###. ##### "},
             Case{{.type = Shape::Triangle, .sum = 2}, {-1, 0}, "..... .#... .##.. .#... ..... "},
         })
    {
        std::string cells;
        // Rows run from the top down and each ends in a space, which is why the expected strings
        // end in one too.
        for (int y = 2; y >= -2; --y, cells += ' ')
            for (int x = -2; x <= 2; ++x)
                cells += GameUnit::CheckRange({3, 5}, {3 + x, 5 + y}, row.range, row.facing) ? '#' : '.';
        EXPECT_EQ(cells, row.cells);
    }
}

class Skills : public UnitFixture
{
public:
    /// A hero with that skill, which reaches across the board unless it says otherwise.
    GameUnit& Caster(std::string_view skill, Vec2Int cell, std::string_view more = {})
    {
        return Ally(Format("MAtk=50 RangeSum=20 Skill={0}", Skill(skill, more)), cell);
    }
};

TEST_F(Skills, AimAtTheFixedTargetThenTheNearestOrTheFarthest)
{
    GameUnit& hero = Ally("RangeSum=3", {0, 0});
    // The foes stand 3, 2, 2 and 6 steps from the hero, so the last is out of range. A
    // MaxTargetCount of 0 sets no limit.
    const std::array foes{&Foe("", {0, 3}), &Foe("", {2, 0}), &Foe("", {0, 2}), &Foe("", {3, 3})};
    const auto aims = [&](std::string_view skill) { return hero.FindSkillTargets(*ResourceSkill::Get(Skill(skill))); };
    EXPECT_THAT(aims("MaxTargetCount=0"), ElementsAre(foes[1], foes[2], foes[0]));
    EXPECT_THAT(aims("RangeStrategy=Far"), ElementsAre(foes[0]));
    hero.fixedTarget = foes[0];
    EXPECT_THAT(aims("MaxTargetCount=2"), ElementsAre(foes[0], foes[1]));
    // The fixed target moves to the front of the order, and the far strategy now yields the last
    // of the others, although the fixed one is farther away.
    EXPECT_THAT(aims("RangeStrategy=Far"), ElementsAre(foes[2]));
    EXPECT_THAT(aims("TargetType=Team"), ElementsAre(&hero));

    // From {4, 0} to {3, 3} it is 4 steps, one too many. The check passes in both directions only
    // if the giant's upper cells count as well, as {4, 1} is 3 steps away.
    GameUnit& giant = Place(Record("", GiantFootprint), Team::Enemy, {4, 0});
    EXPECT_TRUE(giant.CheckRangeTo(foes[3], {.type = RangeInfo::RangeType::Sum, .sum = 3}));
    EXPECT_TRUE(foes[3]->CheckRangeTo(&giant, {.type = RangeInfo::RangeType::Sum, .sum = 3}));
}

TEST_F(Skills, WaitForACrowdOrForSomebodyInTheSplash)
{
    GameUnit& picky = Caster("MaxTargetCount=0 PreferMinTargetCount=2", {0, 0});
    GameUnit& whirler = Caster("RangeType=Self SplashRangeType=Sum SplashRangeSum=1", {1, 0});
    Foe("", {0, 5});
    Start();
    EXPECT_FALSE(picky.UseSkill() || whirler.UseSkill());
    whirler.Die();
    // There is still just one foe, short of the two that picky prefers. With its only ally dead it
    // no longer waits for a second.
    EXPECT_TRUE(picky.UseSkill());
}

TEST_F(Skills, ThatStrikeTravelAlongTheirTurnedSplash)
{
    GameUnit& hero = Caster(
        "SelfTrigger=true MAtkPer=100 MAtk=10 DamageDelay=0.2 SplashRangeType=Line SplashRangeSum=2 SplashRangeX=1",
        {0, 0});
    const std::array foes{&Foe("", {1, 0}), &Foe("", {2, 1}), &Foe("", {3, 0}), &Foe("", {4, 0})};
    Start();
    hero.SetDirection({1, 0});
    hero.UseSkill();
    // The strike moves on one column every 0.2 seconds, and the samples at 0.1, 0.3, 0.5 and 0.7
    // seconds fall between the hits. A hit costs 50 * 100% + 10 = 60 health. The foe at {2, 1} is
    // caught by the width of the splash, while the one in column 4 is beyond its end.
    for (int reached = 1; reached <= 4; ++reached)
    {
        RunFor(reached == 1 ? 0.1f : 0.2f);
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(foes[index]->hp, index < std::min(reached, 3) ? 940 : 1000) << index << " in turn " << reached;
    }
}

TEST_F(Skills, ThatShootRepeatTheirHitsForEveryArrow)
{
    GameUnit& hero =
        Caster("AtkType=Arrow MAtkPer=0 MAtk=10 MaxTargetCount=2 SplashRangeType=Sum SplashRangeSum=1", {0, 0});
    const std::array foes{&Foe("", {0, 2}), &Foe("", {3, 0}), &Foe("", {4, 0})};
    Start();
    hero.UseSkill();
    RunFor(2);
    // At 10 damage a hit, both targets are hit twice. The third foe is not aimed at, but stands
    // next to the second target and takes three hits from the splash.
    EXPECT_EQ(std::tuple(foes[0]->hp, foes[1]->hp, foes[2]->hp), std::tuple(980, 980, 970));
}

TEST_F(Skills, ThatShootFindAnotherTargetWhenTheirsHasFallen)
{
    GameUnit& hero = Caster("AtkType=Arrow MAtkPer=0 MAtk=10", {0, 0});
    GameUnit& first = Foe("", {0, 2});
    const GameUnit& second = Foe("", {0, 4});
    Start();
    hero.UseSkill();
    first.Die();
    RunFor(2);
    EXPECT_EQ(second.hp, 990);
}

TEST_F(Skills, ThatHealTurnTheSurplusIntoAShieldAndNeverHurt)
{
    const std::string onAll =
        "AtkType=Heal TargetType=Team RangeType=Self SplashRangeType=Sum SplashRangeSum=1 SelfTrigger=true ";
    GameUnit& cleric = Caster(onAll + "MAtkPer=100 Heal=100 ManaHeal=5 SuperShield=1 ExcludeSelf=true", {0, 0});
    GameUnit& quack = Caster(onAll + "MAtkPer=-100 Heal=0 Shield=0 ManaHeal=0", {1, 0});
    // The heal is 50 * 100% + 100 = 150, and 20% more makes 180. The quack lacks 100 health, so 80
    // are left over and half of that becomes a shield of 40.
    cleric.Equip(Gear("AddHealPer=20 HealToShieldOverMaxHp=0.5 SuperShieldAfterSkill=2"));
    Start();
    cleric.SetHp(500);
    quack.SetHp(900);
    const auto state = [](const GameUnit& unit) {
        return std::tuple(unit.hp, unit.shield, unit.mana, unit.superShield());
    };
    // The quack's own heal comes to -50. The same state is expected after both casts, so a
    // negative heal must take nothing away.
    for (GameUnit* healer : {&cleric, &quack})
    {
        healer->UseSkill();
        EXPECT_EQ(state(quack), std::tuple(1000, 40, 55, 1));
        EXPECT_EQ(state(cleric), std::tuple(500, 0, 0, 2));
    }
}

TEST_F(Skills, ThatSummonFillTheFreeCellsAndLockTheMana)
{
    const std::string summons =
        Format(R"(<SummonUnit Count="99" AddLevel="1">{0}</SummonUnit>)", Record("Speed=0 Atk=0"));
    GameUnit& hero = Caster("AtkType=Summon TargetToBack=true SelfTrigger=true", {0, 0}, summons);
    Foe("", {3, 5});
    Start();
    hero.UseSkill();
    // The 99 summons are cut down to the free cells, which are all 84 but those of the hero and
    // the foe. The first one appears right behind the foe.
    ASSERT_EQ(board.summonedUnits.size(), 7u * 12 - 2);
    const GameUnit& first = *board.summonedUnits.front();
    EXPECT_EQ(std::tuple(first.tilePos, first.level(), first.parentUnit), std::tuple(Vec2Int(3, 6), 2, &hero));

    // Mana gained while summons live is dropped. The final 3 proves it, since otherwise these 10
    // would be in the sum.
    hero.AddMana(10, false);
    for (const Ref<GameUnit>& summon : UnitList(board.summonedUnits))
        summon->Die();
    hero.AddMana(3, false);
    EXPECT_EQ(hero.mana, 3);
}

TEST_F(Skills, ThatTransformKeepTheShareOfHealthUntilTheStageEnds)
{
    // The hero's id is reserved first, because the records form a circle: the form names the hero
    // to restore, the skill names the form, and the hero names the skill.
    const int heroId = NextId();
    const int form = Record(Format("Prefab=Bear Hp=500 RangeSum=2 RestoreUnit={0}", heroId));
    const int shift = Skill(Format("AtkType=Transform RangeType=Self TargetType=Self Transform={0} AddAtk=7", form));
    Write<ResourceUnit>(heroId, Format("Prefab=Druid Hp=2000 RangeType=Sum RangeSum=1 Skill={0}", shift));
    GameUnit& hero = Place(heroId, Team::Player, {0, 0});
    hero.Equip(Gear("Range=1"));

    for (const auto& [before, after] : {std::pair(500, 125), {1, 1}})
    {
        Start();
        // This buff runs out after the change of form, so its end must not disturb the totals of
        // the transformed unit.
        hero.buffManager->Add(Buff(hero, *ResourceSkill::Get(Skill("Time=0.5"))));
        hero.Transform(*ResourceSkill::Get(Skill("Transform=123")));
        EXPECT_FALSE(hero.isTransformed());
        hero.SetHp(before);
        hero.UseSkill();
        RunFor(2);
        // Health keeps its share: 500 of 2000 becomes 125 of 500. A health of 1 would come to 0.25
        // and is held at 1. The range is the form's 2 plus 1 from the gear.
        EXPECT_EQ(std::tuple(hero.hp, hero.atkRange().sum, hero.buffManager->atk), std::tuple(after, 3, 7));
        EXPECT_EQ(hero.unitPrefab->name, "Bear");
        EXPECT_FALSE(hero.isAttacking() || hero.manaGauge->IsActive());
        Stop();
        EXPECT_EQ(std::tuple(hero.resUnit->id, hero.hp, hero.atkRange().sum, hero.buffManager->atk),
                  std::tuple(heroId, 2000, 2, 0));
        EXPECT_TRUE(hero.manaGauge->IsActive());
    }
}

TEST_F(Skills, ThatMoveLandBehindTheirTargetOrStayPut)
{
    const std::string leap = "MAtkPer=0 MAtk=10 MoveTo=TargetBack ";
    GameUnit& rogue = Caster(leap + "MoveType=HideAppear", {0, 0});
    GameUnit& charger = Caster("MAtkPer=0 MAtk=100 MoveTo=Front", {1, 0});
    GameUnit& giant = Place(Record(Format("RangeSum=20 Skill={0}", Skill(leap)), GiantFootprint), Team::Player, {3, 0});
    const GameUnit& foe = Foe("", {6, 10});
    Start();
    // Behind the foe there is just the corner cell {6, 11}, which has no room for a giant. The
    // refused skill must leave it on its old cells.
    EXPECT_FALSE(giant.UseSkill());
    EXPECT_TRUE(board.gridMap.IsMine({4, 1}, giant) && !giant.isAttacking());

    ASSERT_TRUE(rogue.UseSkill() && charger.UseSkill());
    EXPECT_TRUE(rogue.hide);
    RunFor(2);
    EXPECT_EQ(rogue.pos(), GridMap::GetPosition({6, 11}));
    EXPECT_EQ(foe.hp, 890);
    EXPECT_FALSE(rogue.hide || rogue.isAttacking() || charger.isAttacking());
}

TEST_F(Skills, LeaveNothingBehindWhenTheStageEndsBeforeTheirShot)
{
    // A Time of -1 sets no end, so a buff that still arrived after the stop would show in the
    // totals.
    GameUnit& hero = Caster("AtkType=Buff TargetType=Self RangeType=Self Time=-1 AddAtk=5", {0, 0});
    Start();
    hero.UseSkill();
    Stop();
    RunFor(2);
    EXPECT_EQ(Totals(hero), BuffTotals());
}

} // namespace
} // namespace ox
