/*
 * Sends single hits through Damaged and checks what follows from them: armour, shields, mana,
 * drain, thorns, stuns, rewards, the numbers on screen and death. Buildings, units and gear are
 * set up first, then Start begins the stage, and the hits are dealt by direct call, so no attack
 * animation has to play. Units have 1000 health unless their text names another number. The later
 * groups follow a unit beyond its death, to the pool or to its return, and check how mana is
 * gained and locked.
 */
#include "battle/units/UnitFixture.h"

namespace ox
{
namespace
{

class Hits : public UnitFixture
{
public:
    /// It gains mana, but casts nothing.
    std::string caster = Format("Skill={0} Mana=150", Skill(""));
};

TEST_F(Hits, PassBuildingThenArmourThenShield)
{
    Building("DefPer", 10);
    Building("AddDamagedMana", 100);
    GameUnit& hero = Ally(caster, {0, 0});
    GameUnit& foe = Foe(caster, {0, 1});
    hero.Equip(Gear("Def=5"));
    hero.buffManager->Add(Buff(hero, Gear("Def=3"), 1, BuffType::TileBuff));
    Start();

    // The building takes 10 percent first, then gear and tile buff take 5 + 3: 100 - 10 - 8 = 82,
    // which leaves 918. In the other order 8 would come off before the percentage, with a
    // different result.
    hero.Damaged({.value = 100}, &foe);
    EXPECT_EQ(std::tuple(hero.hp, hero.mana), std::tuple(918, 8));
    // Weaker than the armour of 8, so it does nothing; the surplus must not heal.
    hero.Damaged({.value = 2}, &foe);
    EXPECT_EQ(hero.hp, 918);

    foe.SetShield(50);
    // The buildings do not protect the foe, so the full 30 comes off its shield. A hit that the
    // shield swallows whole brings its victim no mana.
    foe.Damaged({.value = 30}, &hero);
    EXPECT_EQ(std::tuple(foe.hp, foe.shield, foe.mana), std::tuple(1000, 20, 0));
    // The remaining 20 of shield go first, then 95 health: 1000 - 95 = 905. The sums below count
    // what the shield took as well: 30 + 115 = 145.
    foe.Damaged({.value = 115, .type = DamageInfo::Type::Skill}, &hero);
    EXPECT_EQ(std::tuple(foe.hp, foe.shield, foe.mana), std::tuple(905, 0, 5));
    EXPECT_EQ(std::tuple(hero.damageSum, hero.skillDamageSum, foe.damagedSum), std::tuple(30, 115, 145));
}

TEST_F(Hits, ThatAreBlockedStillDrainAndStun)
{
    GameUnit& hero = Ally("", {0, 0});
    GameUnit& foe = Foe("", {0, 1});
    hero.Equip(Gear("Drain=50 AttackStunPer=100"));
    Start();
    hero.SetHp(500);
    // Two charges swallow two whole hits, and the third takes the foe to 900.
    foe.SetSuperShield(2, false);
    for (const int hp : {1000, 1000, 900})
    {
        foe.Damaged({.value = 100}, &hero);
        EXPECT_EQ(foe.hp, hp);
        EXPECT_TRUE(foe.isStunning());
    }
    // Each of the three hits drains half of its 100, blocked or not: 500 + 3 * 50 = 650. The
    // damage sum counts only the hit that landed.
    EXPECT_EQ(std::tuple(hero.hp, hero.damageSum), std::tuple(650, 100));

    hero.Damaged({.value = 100}, &foe);
    EXPECT_EQ(hero.hp, 650) << "a stunned unit does no harm";
}

TEST_F(Hits, DrainNothingForAnAttackerThatTheThornsKilled)
{
    GameUnit& hero = Ally("", {0, 0});
    GameUnit& foe = Foe("", {0, 1});
    hero.Equip(Gear("Drain=50"));
    foe.Equip(Gear("DamageReflect=100"));
    Start();
    hero.SetHp(100);
    // The thorns return all 300 to a hero with 100 health. The drain of 150 must not lift the dead
    // hero above 0.
    foe.Damaged({.value = 300}, &hero);
    EXPECT_EQ(std::tuple(hero.live, hero.hp, foe.hp), std::tuple(false, 0, 700));
}

TEST_F(Hits, AreReflectedOnceWithHalvesToEven)
{
    GameUnit& hero = Ally("", {0, 0});
    GameUnit& foe = Foe("", {0, 1});
    hero.Equip(Gear("DamageReflect=50"));
    foe.Equip(Gear("DamageReflect=50"));
    Start();
    // Half of 11 is 5.5 and becomes 6, while half of 101 is 50.5 and becomes 50. The foe's own
    // thorns do not answer reflected damage, so the hero loses just 11 + 101.
    hero.Damaged({.value = 11}, &foe);
    hero.Damaged({.value = 101}, &foe);
    EXPECT_EQ(std::tuple(hero.hp, foe.hp), std::tuple(1000 - 112, 1000 - 6 - 50));
}

TEST_F(Hits, ExecuteTheWeakButNoBossAndPayTheKiller)
{
    Building("ManaHealPerByKill", 10);
    GameUnit& hero = Ally(caster, {0, 0});
    GameUnit& foe = Foe("Reward=4", {0, 1});
    GameUnit& boss = Foe("", {1, 1});
    boss.SetBoss(GameUnit::EliteBoss);
    hero.Equip(Gear("ExecutionPer=20 KillGoldBonus=3"));
    Start();
    const int gold = board.gold();
    for (GameUnit* victim : {&foe, &boss})
    {
        // 200 is exactly 20 percent. The first hit finds the victim at that limit and only takes
        // 1; the second finds 199, below the limit, and kills the foe. The boss just drops to 198.
        victim->SetHp(200);
        victim->Damaged({.value = 1}, &hero);
        EXPECT_EQ(victim->hp, 199);
        victim->Damaged({.value = 1}, &hero);
    }
    // The kill pays the reward of 4 and the bonus of 3, and the building gives the killer 10
    // percent of 150 mana.
    EXPECT_EQ(std::tuple(foe.live, boss.hp, board.gold() - gold, hero.mana), std::tuple(false, 198, 7, 15));
    EXPECT_EQ(foe.killedBy, &hero);
}

TEST_F(Hits, SlowAndStunBossesLess)
{
    GameUnit& hero = Ally("", {0, 0});
    GameUnit& boss = Foe("", {0, 1});
    GameUnit& immune = Foe("CCRatio=0", {1, 1});
    boss.SetBoss(GameUnit::EliteBoss);
    hero.Equip(Gear("HitAtkSpeedPerDebuff=-35"));
    Start();
    // The boss is hit twice on purpose: the slowing stays at -0.1 instead of the -0.35 of the
    // gear, and the second stun is not added to the first.
    for (GameUnit* victim : {&boss, &boss, &immune})
        victim->Damaged({.value = 1, .stunTime = 2}, &hero);
    // Shorter than what is left of the stun, so it must not cut it. Of the 2 seconds a boss serves
    // about 0.6, which the checks at 0.55 and 0.65 enclose.
    boss.Stun(0.5f);
    EXPECT_FLOAT_EQ(boss.buffManager->attackSpeedPer, -0.1f);
    EXPECT_FALSE(immune.isStunning());
    RunFor(0.55f);
    EXPECT_TRUE(boss.isStunning() && boss.stunObject->IsActive());
    RunFor(0.1f);
    EXPECT_FALSE(boss.isStunning() || boss.stunObject->IsActive());
}

TEST_F(Hits, TriggerAPassiveOnTheAttacker)
{
    const int curse = Skill("Type=Passive PassiveTrigger=Hit AtkType=Buff Time=2 MaxBuffOverlap=9 AddAtk=-3");
    GameUnit& hero = Ally("Atk=10", {0, 0});
    GameUnit& foe = Foe(Format("Skill={0}", curse), {0, 1});
    Start();
    foe.Damaged({.value = 1}, &hero);
    // A miss triggers the curse as well: 10 - 3 - 3 = 4.
    foe.Damaged({.miss = true}, &hero);
    EXPECT_EQ(hero.GetAtk(), 4);
}

TEST_F(Hits, ShowNumbersThatStackWithinOneAttack)
{
    GameUnit& hero = Ally("", {0, 0});
    // Enough health to live through the hit of 1234.
    GameUnit& foe = Foe("Hp=9999", {0, 1});
    Start();
    // The two hits with id 7 belong to one attack, so the second number stands 13 above the first.
    // The other hits have ids of their own.
    foe.Damaged({.id = 7, .value = 1234}, &hero);
    foe.Damaged({.id = 7, .value = 5, .type = DamageInfo::Type::Skill}, &hero);
    hero.Damaged({.id = 8, .value = 50, .critical = true}, &foe);
    hero.Damaged({.id = 9, .value = 5, .team = Team::Enemy}, &foe);
    hero.Damaged({.id = 10, .value = 5, .miss = true}, &foe);

    const auto numbers = DamageShooter::Instance->node().GetAllInChildren<Damage>();
    std::vector<std::string> glyphs;
    for (const Damage* number : numbers)
        for (const Image* image : number->node().GetAllInChildren<Image>())
            glyphs.push_back(
                Format("{0} {1}", Replace(image->sprite.name(), "Damage/", ""), image->node().anchoredPosition.x));
    // Digits are 10 apart and centred, so four of them start at -15. A critical hit has its burst
    // behind the digits, and a miss shows no digits although a value was given.
    EXPECT_THAT(glyphs, ElementsAre("Player_1 -15", "Player_2 -5", "Player_3 5", "Player_4 15", "Skill_5 0", "Burst -9",
                                    "Critical_5 -5", "Critical_0 5", "Enemy_5 0", "Miss 0"));
    EXPECT_FLOAT_EQ(numbers[1]->node().position().y - numbers[0]->node().position().y, 13);
    RunFor(1.1f);
    EXPECT_THAT(DamageShooter::Instance->node().GetAllInChildren<Damage>(), IsEmpty());
}

using Deaths = UnitFixture;

TEST_F(Deaths, HappenOnceWhenDeathSkillsAndThornsStrikeBack)
{
    const std::string blast = "RangeType=Self SplashRangeType=Rect SplashRangeX=1 SplashRangeY=1 MAtkPer=0 MAtk=100";
    // The thorns answer each blast by striking a unit that is already dead, which must not die or
    // pay a second time.
    GameUnit& hero = Ally("", {0, 0});
    GameUnit& first = Foe(Format("Hp=10 Reward=1 DeathSkill={0}", Skill(blast + " TargetType=All")), {0, 1});
    GameUnit& second =
        Foe(Format("Hp=10 Reward=10 DeathSkill={0}", Skill(blast + " TargetType=All SelfTrigger=true")), {1, 1});
    GameUnit& quiet = Foe(Format("Reward=100 DeathSkill={0}", Skill(blast)), {6, 3});
    Foe("", {6, 9});
    hero.Equip(Gear("DamageReflect=100"));
    Start();
    const int gold = board.gold();

    first.Damaged({.value = 10}, &hero);
    RunFor(2);
    EXPECT_FALSE(first.live || second.live);
    // The blast of the first kills the second, whose own blast follows. The hero takes 100 from
    // each, and each reward is paid once: 1 + 10 = 11.
    EXPECT_EQ(std::tuple(hero.hp, board.gold() - gold), std::tuple(800, 11));

    // Its death skill finds nobody, and the attack that it had begun must not land in its place.
    quiet.Attack(&hero);
    quiet.Die();
    EXPECT_EQ(hero.hp, 800);
}

TEST_F(Deaths, SendEnemiesToThePoolAndLeaveHeroesToBeRestored)
{
    GameUnit& hero = Ally("", {0, 0});
    GameUnit& foe = Foe("", {0, 5});
    // With these two, each side still has a living unit after the deaths.
    Ally("", {1, 0});
    Foe("", {1, 5});
    hero.Equip(Gear("Shield=40 SuperShield=1"));
    Start();
    hero.Die();
    foe.Die();
    // The cells are free at once, although the figures are still fading.
    EXPECT_FALSE(board.gridMap.IsReserved({0, 0}) || board.gridMap.IsReserved({0, 5}));
    RunFor(0.35f);
    EXPECT_TRUE(foe.IsActive());
    RunFor(0.15f);
    EXPECT_TRUE(board.unitPool->CanRent(foe.resUnit->id));
    // The hero is merely invisible and stays with the board, while the foe can be rented from the
    // pool again.
    EXPECT_EQ(hero.controller->sprites.front()->color.a, 0);

    Stop();
    RunFor(0.5f);
    // The end of the stage brings the hero back with full health and with the shields of its gear
    // renewed.
    EXPECT_EQ(std::tuple(hero.live, hero.hp, hero.shield, hero.superShield()), std::tuple(true, 1000, 40, 1));
    EXPECT_EQ(hero.controller->sprites.front()->color, Color::White());
    // Exactly one: the renewed shield must not add a second effect to the first.
    EXPECT_EQ(CountEffects(hero, "Item_001a"), 1);
}

TEST_F(Deaths, LeaveTheirSmokeAtTheFigureShiftedByTheMiddleOfTheirFootprint)
{
    // The smoke lies 15 below the middle of the footprint. For the giant that middle is one cell
    // of 51 further in both directions, hence 51 and 51 - 15 = 36.
    for (const auto& [footprint, smoke] : {std::pair(std::string_view(), Vec2(0, -15)), {GiantFootprint, {51, 36}}})
    {
        GameUnit& foe = Place(Record("", footprint), Team::Enemy, {2, 5});
        Start();
        foe.Die();
        const auto& shown = board.node().children();
        const auto found = std::ranges::find(shown, "Hero_02", &Node::name);
        // Without a match the iterator would be the end, which must not be read below.
        ASSERT_NE(found, shown.end());
        EXPECT_EQ(Vec2((*found)->position()), Vec2(foe.node().position()) + smoke);
        (*found)->Destroy();
        Stop();
        Step();
    }
}

using Mana = UnitFixture;

TEST_F(Mana, StartsFromTheBaseAndIsLockedWhileTheSkillRuns)
{
    Building("BaseMana", 10);
    GameUnit& hero = Ally(Format("Skill={0} Mana=150 BaseMana=20", Skill("")), {0, 0});
    Foe("", {0, 1});
    hero.Equip(Gear("GainManaPer=50"));
    Start();
    // The hero's own 20 count as they are, and the 10 of the building are raised by half: 20 + 15
    // = 35.
    EXPECT_EQ(hero.mana, 35);
    hero.AddMana(10, false);
    ASSERT_TRUE(hero.UseSkill());
    // While the skill runs, ordinary gains are lost: the 50 comes from the 15 gained before it.
    // The gain with true below gets past the lock and stops at the maximum of 150.
    hero.AddMana(10, false);
    EXPECT_EQ(hero.mana, 50);
    hero.AddMana(1000, true);
    EXPECT_EQ(hero.mana, 150);
}

TEST_F(Mana, StopsOnceAPermanentSelfBuffHasAllItsStacks)
{
    const int rage =
        Skill("AtkType=Buff TargetType=Self RangeType=Self Time=-1 MaxBuffOverlap=2 SelfTrigger=true AddAtk=5");
    GameUnit& hero = Ally(Format("Skill={0} Atk=0", rage), {0, 0});
    hero.Equip(Gear("ManaPer=20"));
    Start();
    EXPECT_EQ(hero.mana, 20);
    EXPECT_TRUE(hero.UseSkill());
    // Emptied by hand between the two uses, so that the 0 further down is not a remainder of the
    // first 20.
    hero.ResetMana(false);
    EXPECT_EQ(hero.mana, 0);
    EXPECT_TRUE(hero.UseSkill());
    // The buff never runs out and both stacks are in place, so a further use would change nothing
    // and is refused. From then on even the gain with true brings no mana.
    EXPECT_FALSE(hero.UseSkill());
    hero.AddMana(50, true);
    EXPECT_EQ(std::tuple(hero.mana, hero.GetAtk()), std::tuple(0, 10));
}

} // namespace
} // namespace ox
