/*
 * Plays attacks, arrows, walks and the placing of effects on a small board and checks the units
 * after set stretches of game time. Units come from attribute texts through Ally, Foe, or Record
 * with Place, and have 1000 health unless the text names another number. Start has to come before
 * an attack, which is refused until then; RunFor and Step then move the time on, since an attack
 * usually lands later than its call.
 */
#include "battle/units/UnitFixture.h"

#include "battle/units/hits/Arrow.h"
#include "battle/units/hits/ArrowFactory.h"
#include "engine/audio/Audio.h"

#include <algorithm>

namespace ox
{
namespace
{

using Attacks = UnitFixture;

TEST_F(Attacks, LandOnTheAnimationsEventAndEndWithIt)
{
    GameUnit& hero = Ally(Format("Atk=10 AttackCount=2 Skill={0}", Skill("")), {0, 0});
    GameUnit& foe = Foe("", {0, 1});
    EXPECT_FALSE(hero.Attack(&foe)) << "before the stage";
    Start();
    ASSERT_TRUE(hero.Attack(&foe));
    // A second attack is refused while the first is still running, and the first has done no harm
    // yet.
    EXPECT_FALSE(hero.Attack(&foe));
    EXPECT_EQ(foe.hp, 1000);
    RunFor(1);
    // Two shots of 10 take the foe from 1000 to 980. The target is still remembered after the
    // attack has ended.
    EXPECT_EQ(std::tuple(foe.hp, hero.mana, hero.isAttacking()), std::tuple(980, 16, false));
    EXPECT_EQ(hero.fixedTarget, &foe);
}

TEST_F(Attacks, GiveTheirLaterShotsToAnotherInRangeOrDropThem)
{
    // Four shots are due. The first kills the unit with 10 health, the next two use up the 20 of
    // the second, and the fourth is dropped because the last foe is out of range: 30 damage in
    // all.
    GameUnit& hero = Ally("Atk=10 AttackCount=4 SelfTrigger=true", {0, 0});
    GameUnit& first = Foe("Hp=10", {0, 1});
    const GameUnit& second = Foe("Hp=20", {1, 0});
    const GameUnit& distant = Foe("", {5, 5});
    Start();
    hero.SetAI(std::make_unique<MoveAttackAI>(hero));
    hero.Attack(&first);
    // Long enough for two shots, so the second foe is down from 20 to 10.
    RunFor(0.15f);
    EXPECT_EQ(second.hp, 10);
    RunFor(1);
    EXPECT_EQ(std::tuple(second.live, distant.hp, hero.damageSum), std::tuple(false, 1000, 30));
}

TEST_F(Attacks, EchoAtTheTwoNearestOthersAndCarryABoltAfterASkill)
{
    GameUnit& hero = Ally(Format("Atk=101 SelfTrigger=true Skill={0}", Skill("AtkType=Heal SelfTrigger=true")), {0, 0});
    GameUnit& aim = Foe("", {0, 1});
    // Seen from the hero these stand 3, 2 and 2 cells away, so the echo goes to the last two. Half
    // of 101 arrives as 50 and leaves them at 950; the unit aimed at gets no echo.
    const std::array others{&Foe("", {0, 3}), &Foe("", {2, 0}), &Foe("", {0, 2})};
    const auto health = [&] { return std::array{others[0]->hp, others[1]->hp, others[2]->hp}; };
    hero.Equip(Gear("ShadowAttackPer=50 Bolt=1"));
    Start();
    hero.Attack(&aim);
    RunFor(2);
    EXPECT_EQ(health(), (std::array{1000, 950, 950}));
    EXPECT_EQ(std::ranges::count(Audio::history(), "se_item_shadow_atk"), 2);

    // The skill readies one bolt. The skill hit of 7 does not spend it, the plain hit of 20
    // carries it and takes one neighbour from 950 to 930, and nothing is left for the hit of 300.
    hero.UseSkill();
    aim.Damaged({.value = 7, .type = DamageInfo::Type::Skill}, &hero);
    aim.Damaged({.value = 20}, &hero);
    aim.Damaged({.value = 300}, &hero);
    EXPECT_EQ(health(), (std::array{1000, 930, 950}));
}

TEST_F(Attacks, StillLandWithoutTheirTemplates)
{
    // The three errors have to be announced before the record is used, since each is raised on the
    // way to the hit.
    for (const char* error :
         {"Can't find prefab: Nobody", "Can't find arrow prefab: Nothing", "Can't find effect: Nowhere"})
        ExpectError(error);
    const int id = Record("Prefab=Nobody Atk=10 AtkType=Arrow ArrowPrefab=Nothing",
                          R"(<Effect Type="Target"><Prefab>Nowhere</Prefab></Effect>)");
    GameUnit& hero = Place(id, Team::Player, {0, 0});
    GameUnit& foe = Foe("", {0, 1});
    Start();
    hero.Attack(&foe);
    // No time has passed since the call: without a template for figure and arrow, the hit lands at
    // once and the attack is over.
    EXPECT_EQ(std::tuple(foe.hp, hero.isAttacking()), std::tuple(990, false));
}

class Arrows : public UnitFixture
{
public:
    int endings = 0;

    // Prepares an arrow with 23 damage that counts its endings. It does not fly yet: the caller
    // adds the motion and then calls Shoot.
    Arrow& Make(GameUnit& shooter, ArrowType type)
    {
        return ArrowFactory::Instance->Make("Arrow")
            ->SetPosition(shooter.pos())
            .SetType(type)
            .SetTeam(shooter.team())
            .From(&shooter)
            .SetDamage({.value = 23})
            .SetCompleteCallback({board, [this](Vec3) { ++endings; }});
    }
};

TEST_F(Arrows, OutliveTheirShooterButFindNothingOfAVictimsNextLife)
{
    const int archer = Record("Atk=10 AtkType=Arrow ArrowSpeed=200 SelfTrigger=true");
    GameUnit& hero = Place(archer, Team::Player, {0, 0});
    GameUnit& foe = Place(archer, Team::Enemy, {0, 11});
    // Leaves an enemy on the board when the other one dies.
    Foe("", {6, 11});
    Start();
    hero.Attack(&foe);
    foe.Attack(&hero);
    // Both arrows are in the air at this moment.
    foe.Die();
    RunFor(0.5f);
    // The pool has to hand out the very same object, or the checks below would not be about a
    // second life.
    ASSERT_EQ(&Place(archer, Team::Enemy, {0, 11}), &foe);
    RunFor(4);
    // The arrow of the dead foe still hits the hero for 10, but its damage is not credited to the
    // new life. The hero's arrow, aimed at the old life, does the new one no harm.
    EXPECT_EQ(std::tuple(hero.hp, foe.hp, foe.damageSum), std::tuple(990, 1000, 0));
    EXPECT_EQ(ArrowFactory::Instance->node().childCount(), 0);
}

TEST_F(Arrows, EndOnceWhenArrivalAndTheLimitFallInOneFrame)
{
    GameUnit& hero = Ally("", {0, 0});
    // The goal lies 105 away, beyond the limit of 50, and the high speed makes both ends due in
    // the same frame. The callback must still run once.
    Make(hero, ArrowType::Homing).SetSpeed(6000).SetMaxDistance(50).DirectionTo(hero.pos() + Vec2(0, 105)).Shoot();
    RunFor(1);
    EXPECT_EQ(endings, 1);
}

TEST_F(Arrows, ThatAreLobbedStrikeWhereTheyLandAndSplashABolt)
{
    GameUnit& hero = Ally("", {0, 0});
    const std::array foes{&Foe("", {0, 1}), &Foe("", {0, 4}), &Foe("", {2, 4}), &Foe("", {3, 4})};
    Start();
    Arrow& arrow = Make(hero, ArrowType::Parabola).SetBolt(true).GoalTo(foes[1]->pos());
    arrow.Shoot();
    RunFor(0.25f);
    // In mid-flight the sprite stands a third of the distance above the ground: 4 cells of 51 are
    // 204, and 204 / 3 = 68.
    EXPECT_NEAR(arrow.spriteRenderer->node().localPosition().y, 4 * 51 / 3.0f, 1);
    RunFor(1);
    // The first foe is flown over unhurt. The one at the goal loses 23, its neighbour two cells
    // away loses 4 to the bolt, and the one three cells away loses nothing.
    EXPECT_EQ(std::tuple(foes[0]->hp, foes[1]->hp, foes[2]->hp, foes[3]->hp, endings),
              std::tuple(1000, 977, 996, 1000, 1));
}

TEST_F(Arrows, ThatPierceHitEachVisibleUnitOnce)
{
    GameUnit& hero = Ally("", {0, 0});
    const std::array foes{&Foe("", {0, 1}), &Foe("", {0, 2}), &Foe("", {0, 3})};
    Start();
    foes[1]->hide = true;
    // Holds on to the arrow, because the loop still asks whether it is live after its flight has
    // ended.
    const Ref<Arrow> arrow = &Make(hero, ArrowType::Bullet).SetPiercing(true).DirectionTo(foes[0]->pos());
    // The extra check in every step tries to hit the same units again; 977 shows that each took
    // the 23 once. The hidden unit in the middle is passed over.
    for (arrow->Shoot(); arrow->live(); Step())
        arrow->CheckUnitHit();
    EXPECT_EQ(std::tuple(foes[0]->hp, foes[1]->hp, foes[2]->hp, endings), std::tuple(977, 1000, 977, 1));
}

using Walks = UnitFixture;

TEST_F(Walks, HoldTheNextCellFirstAndStartAFrameLaterForEnemies)
{
    GameUnit& hero = Ally("Speed=150", {0, 0});
    GameUnit& foe = Foe("Speed=150", {3, 0});
    Start();
    hero.MoveToTilePos({0, 2});
    foe.MoveToTilePos({3, 2});
    Step();
    // Both units have taken their next cell before standing on it, which keeps others from walking
    // into it.
    EXPECT_TRUE(board.gridMap.IsMine({0, 1}, hero) && board.gridMap.IsMine({3, 1}, foe));
    // The hero is one frame ahead, and a frame covers a twentieth of a cell.
    EXPECT_NEAR(hero.pos().y - foe.pos().y, 51.0f / 20, 0.01);

    // The stun does not break off the hero's walk. The foe is told to stop and is held for a
    // second, so it waits in its old cell, then walks into the cell it had already taken and gives
    // up the rest of the path.
    hero.Stun(5);
    foe.StopTileMove();
    foe.MoveStun(1);
    RunFor(0.9f);
    EXPECT_NEAR(hero.pos().y, GridMap::GetPosition({0, 2}).y, 0.01);
    EXPECT_EQ(foe.pos(), GridMap::GetPosition({3, 0}));
    RunFor(0.6f);
    EXPECT_NEAR(foe.pos().y, GridMap::GetPosition({3, 1}).y, 0.01);
    EXPECT_FALSE(foe.isMoving());
}

TEST_F(Walks, DropAPathWhoseNextCellIsTaken)
{
    GameUnit& first = Ally("", {0, 0});
    GameUnit& second = Ally("", {2, 0});
    Start();
    first.MoveToTilePos({1, 0});
    second.MoveToTilePos({1, 0});
    RunFor(1);
    // True when exactly one of the two has reached the cell. The loser drops its path instead of
    // waiting for the cell.
    EXPECT_NE(first.tilePos.x == 1, second.tilePos.x == 1);
    EXPECT_TRUE(first.path().empty() && second.path().empty());
}

TEST_F(Walks, HesitateBeforeADetourThatLeadsAway)
{
    GameUnit& hero = Ally("", {0, 1});
    GameUnit& foe = Foe("", {0, 4});
    // These allies block the straight way up, so the way round begins by leading away from the
    // foe.
    for (const Vec2Int cell : {Vec2Int(0, 2), {1, 2}, {1, 1}})
        Ally("", cell);
    Start();
    for (int call = 1; call <= 4; ++call)
    {
        EXPECT_TRUE(hero.MoveToTargetRange(&foe, hero.atkRange()));
        // The first three calls report success but set no path; the fourth accepts the detour.
        EXPECT_EQ(hero.path().empty(), call <= 3);
    }
}

using Effects = UnitFixture;

TEST_F(Effects, TurnAndMirrorWithTheFacing)
{
    using Turning = VisualEffect::RotationType;
    struct Case
    {
        Turning turning;
        Vec2 facing;
        Vec2 place;
        float rotation;
        Vec2 scale;
    };
    GameUnit& hero = Ally("", {0, 0});
    // The art faces left, so facing right takes a turn of 180 degrees. The x offset of 10 is
    // doubled by the scale to 20 along the facing, and 5 is added upwards: facing up gives 20 + 5
    // = 25, facing down -20 + 5 = -15. Flip leaves the rotation at 0 and mirrors with a negative x
    // scale instead.
    for (const Case& row :
         {Case{Turning::None, {1, 0}, {-20, 3}, 0, {2, 1}}, Case{Turning::Angle, {0, 1}, {3, 25}, -90, {2, 1}},
          Case{Turning::Angle, {0, -1}, {3, -15}, 90, {2, 1}}, Case{Turning::Angle, {1, 0}, {18, 8}, 180, {2, 1}},
          Case{Turning::Flip, {1, 0}, {18, 8}, 0, {-1, 2}}, Case{Turning::Flip, {-1, 0}, {-18, 8}, 0, {1, 2}}})
    {
        const VisualEffect effect{.prefab = "FxThrust",
                                  .offset = {-10, 3},
                                  .sizeDelta = {1, 5},
                                  .rotationType = row.turning,
                                  .scale = {2, 1, 1}};
        const Node& shown = *hero.ShowEffect(effect, 1, row.facing);
        EXPECT_EQ(std::tuple(shown.anchoredPosition, shown.localRotation, shown.localScale),
                  std::tuple(row.place, row.rotation, row.scale));
    }
}

} // namespace
} // namespace ox
