/*
 * Plays seeded and hand-made battles to their end and probes single decisions of the unit AI.
 * FightToTheEnd starts the stage and, before each step, has CellsAreInOrder rebuild the occupied
 * cells from the living units and compare them with the board's own map. SetUpRandomBattle draws a
 * whole battle from one seed, so the order of its draws matters. Tests that ask about paths
 * without starting a stage must call RegisterAllUnitsToMap first.
 */
#include "battle/BoardFixture.h"
#include "battle/board/ai/MoveAttackAI.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/terrain/ObstacleUnit.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "foundations/common/Collections.h"
#include "foundations/data/ResourceItem.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

class BattleTest : public BoardFixture
{
public:
    /// Every living unit holds exactly its footprint, and nobody else holds anything.
    testing::AssertionResult CellsAreInOrder() const
    {
        // The dead are left out, so a cell still held by a fallen unit shows up below as a wrong
        // holder.
        Board::UnitList standing = board.GetAllFieldUnits([](const GameUnit& unit) { return unit.live; });
        standing.insert(standing.end(), board.obstacles.begin(), board.obstacles.end());

        GridMap expected;
        for (const Ref<GameUnit>& unit : standing)
        {
            const bool fits = GridMap::IsInMap(unit->tilePos, unit->GetTileSize());
            // Bounds are tested first, so Reserve only sees footprints inside the map. A unit that
            // already holds its cell passes, so being listed twice is no clash.
            if (!fits || (!expected.IsMine(unit->tilePos, *unit) && !expected.Reserve(unit->tilePos, *unit)))
                return testing::AssertionFailure() << "no room at " << testing::PrintToString(unit->tilePos);
        }
        for (const Vec2Int cell : GridMap::Cells)
            if (board.gridMap.GetHolder(cell) != expected.GetHolder(cell))
                return testing::AssertionFailure() << "the wrong holder at " << testing::PrintToString(cell);
        return testing::AssertionSuccess();
    }

    std::string Survivors() const
    {
        std::string text = Format(", with layout {0}:", board._curObstacle);
        for (const Ref<GameUnit>& unit : board.GetAllFieldUnits([](const GameUnit& unit) { return unit.live; }))
        {
            text += Format("\n{0} at ({1}, {2}), hp {3}/{4}+{5}, mana {6}/{7}, after {8}", unit->resUnit->prefab,
                           unit->tilePos.x, unit->tilePos.y, unit->hp, unit->maxHp, unit->shield, unit->mana,
                           unit->maxMana, unit->target ? unit->target->resUnit->prefab : "nobody");
        }
        return text;
    }

    /// Heals weaken as they do in a run's overtime.
    testing::AssertionResult FightToTheEnd()
    {
        constexpr int OvertimeFrame = 30 * 60;
        constexpr int LastFrame = 300 * 60;
        board.StartStage();
        // The check comes before the step, so frame 0 tests the map just as StartStage left it.
        // The limit turns an endless fight into a failure.
        for (int frame = 0; board.isStageStarted(); ++frame)
        {
            if (frame == LastFrame)
                return testing::AssertionFailure() << "the battle does not end" << Survivors();
            if (auto order = CellsAreInOrder(); !order)
                return order << " in frame " << frame;
            // Frames 0 to 1799 heal in full, later ones at 0.3, which leaves healers less able to
            // drag a fight out.
            board._stageHealRatio = frame < OvertimeFrame ? 1 : 0.3f;
            Step();
        }
        return testing::AssertionSuccess();
    }

    /// Tries each unit on a random cell of these rows, and leaves it out when that is taken.
    void Scatter(const std::vector<const ResourceUnit*>& kinds, int count, int firstRow, int rows)
    {
        const bool areHeroes = firstRow == 0;
        // Monsters never carry the highest tier.
        const int tiers = areHeroes ? 4 : 3;
        // A rejected unit uses up its turn, so fewer than count may stay. Drawing goes on while
        // the side is empty: with count 1 and a taken first cell, a second round follows.
        for (int i = 0; i < count || (areHeroes ? board.fieldUnits : board.enemies).empty(); ++i)
        {
            const ResourceUnit& kind = *Utility::Pick(kinds);
            const Vec2Int cell(Random::Range(0, GridMap::Width), firstRow + Random::Range(0, rows));
            const int level = Random::Range(1, 5);
            GameUnit& unit = areHeroes ? Hero(kind.id, cell, level) : Enemy(kind.id, cell, level);
            if (!GridMap::IsInMap(cell, unit.GetTileSize()) || !board.gridMap.Reserve(cell, unit))
                board.RemovePiece(unit);
            else if (Random::Range(0, 2) == 0)
                unit.Equip(std::make_shared<Item>(Sword + 10 * Random::Range(0, 8) + Random::Range(0, tiers)));
        }
    }

    void SetUpRandomBattle(int seed)
    {
        Random::Seed(seed);
        const int theme = 1 + seed % 3;
        board.SetTheme(theme);
        board.gamesPlayed = 3;
        board.InitObstacles(false, 0, false);
        // Enters the obstacles, so that Reserve in Scatter refuses their cells.
        board.RegisterAllUnitsToMap();

        const auto isHero = [](const ResourceUnit& u) { return u.type == ResourceUnit::Type::Player && u.visible; };
        // Seed 1 gives theme 2, which takes the ids 21000 to 21999.
        const auto isMonster = [theme](const ResourceUnit& u) { return u.id / 1000 == 19 + theme; };
        Scatter(ResourceUnit::GetAll(isHero), Random::Range(1, 8), 0, 4);
        Scatter(ResourceUnit::GetAll(isMonster), Random::Range(1, 11), 7, 5);
        for (const int rune : {20030, 21000, 21010})
            board.AddTileBuff(Utility::Pick(board.fieldUnits)->tilePos, *ResourceItem::Get(rune));
        // The reservations served the placing alone; StartStage must enter the units afresh, or
        // frame 0 of the fight fails.
        board.gridMap.Clear();
    }
};

TEST_F(BattleTest, AHeroWalksRoundEveryBarricadeLayout)
{
    GameUnit& knight = Hero(Knight, {3, 0}, 3);
    for (int layout = 1; layout <= Board::BARRICADE_COUNT; ++layout)
    {
        SCOPED_TRACE(layout);
        board.InitObstacles(false, 0, true);
        for (const Vec2Int cell : {Vec2Int(0, 11), {3, 9}, {6, 10}})
        {
            // They stand still, so all the walking is his.
            Enemy(Dummy, cell).SetMaxHp(1, true);
        }
        EXPECT_TRUE(FightToTheEnd());
        // One enemy stands in row 9 and he strikes from a neighbouring cell, so he must come to
        // row 8 at least.
        EXPECT_GE(knight.tilePos.y, 8);
        board.TidyUp();
        EXPECT_EQ(knight.pos(), GridMap::GetPosition({3, 0}));
    }
}

TEST_F(BattleTest, SeededBattlesEndWithEveryCellInOrderThroughout)
{
    for (int seed = 1; seed <= 60; ++seed)
    {
        SetUpRandomBattle(seed);
        ASSERT_TRUE(FightToTheEnd()) << "seed " << seed;
        // Seeds count from 1 and the outcomes pile up, so a stage that reported twice or not at
        // all breaks this.
        ASSERT_EQ(std::ssize(board.outcomes), seed);
        RunFor(1);
        board.TidyUp();
        board.Clear();
    }
    EXPECT_THAT(board.outcomes, testing::AllOf(testing::Contains(true), testing::Contains(false)));
}

TEST_F(BattleTest, UnitsWakeFromTheMiddleRowsOutwards)
{
    GameUnit& hero = BenchHero(Knight, {0, 0});
    board.MoveToGrid(hero, *board.fieldGrid, {0, 3});
    GameUnit& enemy = Enemy(Goblin, {3, 8});
    board.StartStage();
    EXPECT_TRUE(enemy.ai->enabled);
    // Eleven steps leave him asleep and the twelfth wakes him, which pins the delay to one frame.
    Step(11);
    EXPECT_FALSE(hero.ai->enabled);
    Step();
    EXPECT_TRUE(hero.ai->enabled);
}

TEST_F(BattleTest, ASearchGoesByCellsThenDistanceAndPassesOverWhomItCannotReach)
{
    GameUnit& knight = Hero(Knight, {0, 2});
    GameUnit& walledIn = Enemy(Dummy, {0, 0});
    GameUnit& farther = Enemy(Dummy, {0, 7});
    GameUnit& nearer = Enemy(Dummy, {5, 2});
    GameUnit& farthest = Enemy(Dummy, {6, 11});
    // Nearer and farther are both five cells from the knight; this shift makes nearer closer in
    // distance and settles the tie.
    nearer.SetPosition(nearer.pos() - Vec2(10, 0));
    // Together with the map edges these close off {0, 0}. Its unit is two cells away, yet is
    // chosen last.
    for (const Vec2Int cell : {Vec2Int(0, 1), {1, 0}, {1, 1}})
        board.AddObstacle(GridMap::GetPosition(cell), Dummy);
    board.RegisterAllUnitsToMap();

    const auto choose = [&](RangeInfo::Strategy strategy) {
        knight.ai->FindTarget({.strategy = strategy}, false, nullptr, true, true);
        return knight.target.Get();
    };
    EXPECT_EQ(choose(RangeInfo::Strategy::Near), &nearer);
    EXPECT_EQ(choose(RangeInfo::Strategy::Far), &farthest);
    nearer.hide = true;
    EXPECT_EQ(choose(RangeInfo::Strategy::Near), &farther);
    farther.hide = farthest.hide = true;
    EXPECT_EQ(choose(RangeInfo::Strategy::Near), &walledIn) << "when there is nobody else";
}

TEST_F(BattleTest, TheWayToAnAttackIsMeasuredToTheNearestFreeCellInReach)
{
    GameUnit& knight = Hero(Knight, {0, 5});
    const GameUnit& dummy = Enemy(Dummy, {4, 5});
    const auto distance = [&] {
        board.RegisterAllUnitsToMap();
        return knight.ai->GetCanAttackDistance(dummy);
    };
    // His reach is the eight cells round the dummy, here taken from the nearest on.
    std::vector<float> distances;
    // Measuring comes before blocking, so eight cells give eight distances, and the last call
    // measures with none left.
    for (const Vec2Int cell : {Vec2Int(3, 5), {3, 4}, {3, 6}, {4, 4}, {4, 6}, {5, 5}, {5, 4}, {5, 6}})
    {
        distances.push_back(distance());
        board.AddObstacle(GridMap::GetPosition(cell), Dummy);
    }
    distances.push_back(distance());
    const auto root = [](float squared) { return testing::FloatEq(std::sqrt(squared)); };
    // From {0, 5}, {3, 5} is 3 away, {3, 4} is the root of 9 + 1 and {5, 6} the root of 25 + 1.
    // With no free cell the answer is the largest float.
    EXPECT_THAT(distances, testing::ElementsAre(3, root(10), root(10), root(17), root(17), 5, root(26), root(26),
                                                std::numeric_limits<float>::max()));
}

TEST_F(BattleTest, TimedActionsFollowEachOtherAndOnlyAWallInTheWayStopsARush)
{
    using State = BaseAI::State;
    GameUnit& hero = Hero(10000, {0, 0});
    BaseAI ai(hero);
    ai.SetEnabled(true, 0);
    ai.Do(State::RushReady, 1).Next({State::Rush, 1});
    // After 0.6 the first action still runs, and after 1.2 Rush has followed. Nothing is queued
    // behind it, so it stays current past its length of 1.
    for (const State expected : {State::RushReady, State::Rush, State::Rush, State::Rush, State::Rush})
    {
        ai.Update(0.6f);
        EXPECT_EQ(ai.currentAction.state, expected);
    }

    // The way from {0, 0} to {6, 6} is the diagonal: {5, 1} lies beside it, {3, 3} on it.
    hero.SetTarget(&Enemy(20000, {6, 6}));
    Node& wall = Build(R"(<Node name="Wall"><Collider size="50 50"/></Node>)");
    wall.SetPosition(GridMap::GetPosition({5, 1}));
    EXPECT_TRUE(ai.CanRush());
    wall.SetPosition(GridMap::GetPosition({3, 3}));
    EXPECT_FALSE(ai.CanRush());
}

TEST_F(BattleTest, AHealerWithFullManaTurnsToItsOwnSide)
{
    GameUnit& cleric = Hero(Cleric, {3, 0});
    GameUnit& knight = Hero(Knight, {3, 1});
    Enemy(Dummy, {3, 2});
    board.StartStage();
    knight.SetHp(1);
    cleric.SetMana(cleric.maxMana);
    player.WaitUntil([&] { return knight.hp > 1; }, 2, "the heal");
    EXPECT_LT(cleric.mana, cleric.maxMana);
}

} // namespace
} // namespace ox
