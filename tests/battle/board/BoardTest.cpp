/*
 * Checks the board's own bookkeeping: who stands where, what items do, when a stage is decided,
 * what the report counts and what the pools hand out. Fights are not awaited here. Tests start a
 * stage, kill units through Die and read board.outcomes, and TidyUp then brings the player's
 * heroes back to their places. Level-ups and delayed barricades take time to arrive, so tests run
 * the clock before they look.
 */
#include "battle/BoardFixture.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/GridTile.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/pools/GameObjectPool.h"
#include "battle/board/pools/UnitPool.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/SpriteRenderer.h"
#include "foundations/data/ResourceItem.h"

#include <gmock/gmock.h>

#include <set>

namespace ox
{
namespace
{

using Constants::Team;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr int Banner = 10000, Feast = 10010, Purse = 10020, LuckyStar = 10030, Horn = 10040, Mirror = 10051;
constexpr int RuneOfMight = 20000, RuneOfKings = 20050, HeroPortal = 21000;

class BoardTest : public BoardFixture
{
public:
    bool ShowsRune(Vec2Int cell) const { return board.fieldGrid->GetTile(cell)->icon->IsActive(); }
    static bool IsMarkedForMerge(const GameUnit& unit)
    {
        return unit.gridObj->parentGrid->GetTile(unit.gridObj->tilePos)->mergiableSprite->IsActive();
    }
};

TEST_F(BoardTest, TheFieldFillsFromTheMiddleAtOnceInStageOneAndLaterAtTheStart)
{
    board._stage = 1;
    board._slot = 1;
    GameUnit* first = board.AddUnitToWaitings(Knight, 1);
    EXPECT_THAT(board.fieldUnits, ElementsAre(first));

    board._stage = 2;
    for (const int id : {Duelist, Cleric, Archer, Druid})
        board.AddUnitToWaitings(id, 1);
    EXPECT_THAT(board.waitingUnits, SizeIs(4));

    board.AutoMoveUnitToField();
    std::vector<int> columns;
    for (const Ref<GameUnit>& hero : board.fieldUnits)
        columns.push_back(GridMap::GetTilePosition(hero->pos()).x);
    // The field holds one hero from stage one and three of the four waiting. They go in order of
    // arrival, so Druid, the last, stays behind, and the columns run outwards from 3.
    EXPECT_THAT(columns, ElementsAre(3, 4, 2, 5));
    EXPECT_EQ(board.waitingUnits.at(0)->resUnit->id, Druid);
}

TEST_F(BoardTest, WhatHasNoPlaceOrNoRecordIsSkipped)
{
    EXPECT_EQ(board.AddUnitToWaitings(404, 1), nullptr);
    EXPECT_EQ(board.GetItem(404), nullptr);
    EXPECT_EQ(board.AddItem(std::make_shared<Item>(404), true, true), nullptr);

    // Adding ends with null once the bench is full. The check inside stops the test if units go on
    // being accepted, which would otherwise loop forever.
    while (board.AddUnitToWaitings(Knight, 1))
        ASSERT_LE(std::ssize(board.waitingUnits), board.waitingGrid->cellCount());
    EXPECT_THAT(board.itemQueue(), IsEmpty());
}

TEST_F(BoardTest, InstantItemsActAtOnceOrLieOnTheBenchWhenTheyCannot)
{
    // Null also stands for an unknown id or a queued item, so the effects are checked one by one
    // below.
    for (const int id : {Banner, Feast, Purse, Horn})
        EXPECT_EQ(board.GetItem(id), nullptr);
    EXPECT_EQ(board.life(), 1);
    EXPECT_EQ(board.maxUnitCount(), 4);
    EXPECT_EQ(board.gold(), 8);
    EXPECT_EQ(board.notes.summonChance, 3);
    EXPECT_NE(board.GetItem(LuckyStar), nullptr) << "there is no hero to raise";

    // A hero at the highest level cannot rise, so the second star has the Knight as its one
    // candidate.
    Hero(Archer, {0, 0}, GameUnit::MAX_LEVEL);
    GameUnit& pupil = Hero(Knight, {1, 0});
    EXPECT_EQ(board.GetItem(LuckyStar), nullptr);
    RunFor(0.6f);
    EXPECT_EQ(pupil.level(), 2);
}

TEST_F(BoardTest, ACopyWaitsForRoomAndIsNeverOfASummonOrAForm)
{
    GameUnit& druid = Hero(Druid, {0, 0}, 3);
    Enemy(Dummy, {6, 11});
    board.StartStage();
    // Summons fill the rest of the row and the Druid changes form, so a copy that did not pass
    // these over would show a wrong id.
    for (int x = 1; x < GridMap::Width; ++x)
        board.SummonUnit({x, 0}, Clockwork, 1, Team::Player, druid);
    druid.Transform(*druid.resSkill);

    while (board.waitingGrid->GetEmptyPos() != NoCell)
        board.GetItem(Axe);
    board.GetItem(Mirror);
    EXPECT_THAT(board.itemQueue(), SizeIs(1));

    // A bench tile has to be free first, and then CheckPopItemQueue brings the copy out. Its level
    // is 2, not the 3 of its model.
    board.RemovePiece(*board.items.front());
    board.CheckPopItemQueue();
    ASSERT_THAT(board.waitingUnits, SizeIs(1));
    EXPECT_EQ(board.waitingUnits[0]->resUnit->id, Druid);
    EXPECT_EQ(board.waitingUnits[0]->level(), 2);
}

TEST_F(BoardTest, ACopyArrivesAsANewHeroThenRisesAndIsMarkedForItsTwin)
{
    Hero(Knight, {0, 0}, 3);
    BenchHero(Knight, {0, 0}, 2);
    // Drops the sounds of the set-up, so the two found below belong to the copy: it arrives as a
    // new hero and is then raised to level 2.
    Audio::ClearHistory();
    EXPECT_EQ(board.GetItem(Mirror), nullptr);

    ASSERT_THAT(board.waitingUnits, SizeIs(2));
    EXPECT_EQ(board.waitingUnits[1]->level(), 2);
    EXPECT_THAT(Audio::history(), IsSupersetOf({"se_unit_gen", "se_unit_level_up_1"}));
    for (const Ref<GameUnit>& twin : board.waitingUnits)
        EXPECT_TRUE(IsMarkedForMerge(*twin));
}

TEST_F(BoardTest, ALevelUpPassesSummonsOver)
{
    GameUnit& tinker = Hero(Tinker, {0, 0});
    Enemy(Dummy, {6, 11});
    board.StartStage();
    for (int x = 1; x < GridMap::Width; ++x)
        board.SummonUnit({x, 0}, Clockwork, 1, Team::Player, tinker);
    // The three rises are pending together and must add up, from 1 to 4, with none spent on a
    // Clockwork.
    for (int stars = 0; stars < 3; ++stars)
        EXPECT_EQ(board.GetItem(LuckyStar), nullptr);
    RunFor(0.6f);
    EXPECT_EQ(tinker.level(), 4);
}

TEST_F(BoardTest, ARaisedHeroIsMarkedForTheTwinItNowHas)
{
    GameUnit& pupil = Hero(Knight, {0, 0});
    GameUnit& twin = BenchHero(Knight, {0, 0}, 2);
    EXPECT_EQ(board.GetItem(LuckyStar), nullptr);
    RunFor(0.6f);
    ASSERT_EQ(pupil.level(), 2);
    EXPECT_TRUE(IsMarkedForMerge(pupil));
    EXPECT_TRUE(IsMarkedForMerge(twin));
}

TEST_F(BoardTest, ALevelUpIsLostWithAHeroThatLeavesBeforeIt)
{
    GameUnit& veteran = Hero(Knight, {0, 0}, GameUnit::MAX_LEVEL - 1);
    EXPECT_EQ(board.GetItem(LuckyStar), nullptr);
    // The star is spent but its rise is still on the way. Landing after the removal, it would put
    // a unit of the highest level in the report.
    board.RemovePiece(veteran);
    RunFor(0.6f);
    EXPECT_EQ(board.report.maxLevelUnitCount, 0);
    EXPECT_EQ(board.report.maxUnitLevel, GameUnit::MAX_LEVEL - 1);
}

TEST_F(BoardTest, ALivingSummonHoldsOffDefeatButNotVictoryAndThenLeaves)
{
    GameUnit& tinker = Hero(Tinker, {0, 0});
    GameUnit& goblin = Enemy(Goblin, {6, 11});
    board.StartStage();
    GameUnit* fallen = board.SummonUnit({1, 0}, Clockwork, 1, Team::Player, tinker);
    board.SummonUnit({2, 0}, Clockwork, 1, Team::Player, tinker);
    EXPECT_EQ(board.SummonUnit({2, 0}, Clockwork, 1, Team::Player, tinker), nullptr);

    // One summon still stands after these two deaths, so there is no defeat yet; the goblin's
    // death then wins the stage.
    fallen->Die();
    tinker.Die();
    EXPECT_THAT(board.outcomes, IsEmpty());
    goblin.Die();
    EXPECT_THAT(board.outcomes, ElementsAre(true));

    board.TidyUp();
    EXPECT_THAT(board.GetAllFieldUnits(), ElementsAre(&tinker));
}

TEST_F(BoardTest, AStageHasOneOutcomeWhenADeathSkillKillsTheLastHero)
{
    GameUnit& knight = Hero(Knight, {3, 3});
    GameUnit& puffcap = Enemy(Puffcap, {3, 4});
    board.StartStage();
    // At 1 hp the knight falls to the Puffcap's death skill; the direct Die covers him if it has
    // not struck yet. Both sides end up empty, and one result must stand.
    knight.SetHp(1);
    puffcap.Die();
    knight.Die();
    EXPECT_THAT(board.outcomes, SizeIs(1));
}

TEST_F(BoardTest, AnEnemyDropsItsItemsOnceButPaysGoldEachTime)
{
    Hero(Knight, {3, 0});
    Enemy(Goblin, {3, 9}, 1, {Sword, Axe});
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        // TidyUp and ReBatch put the enemy back, so the second win pays its reward again but adds
        // no third or fourth item.
        board.StartStage();
        board.enemies.at(0)->Die();
        RunFor(1.5f);
        board.TidyUp();
        board.ReBatch();
    }
    EXPECT_THAT(board.outcomes, ElementsAre(true, true));
    EXPECT_THAT(board._itemRewards, SizeIs(2));
    EXPECT_EQ(board.gold(), 2 * ResourceUnit::Get(Goblin)->reward);
}

TEST_F(BoardTest, TheReportCountsOnlyThePlayersOwnHeroesAndItemsAndOnlyOnce)
{
    constexpr int TierThreeSword = Sword + 2;
    // Nothing in this first half may count: a hero made while loading, an enemy with tier-three
    // swords, and a summon.
    board._isLoading = true;
    GameUnit& loaded = Hero(Archer, {0, 0}, GameUnit::MAX_LEVEL);
    board._isLoading = false;
    Enemy(Goblin, {3, 9}, GameUnit::MAX_LEVEL, {TierThreeSword, TierThreeSword});
    board.SummonUnit({1, 0}, Clockwork, GameUnit::MAX_LEVEL, Team::Player, loaded);
    EXPECT_THAT(board.report.unitInfos, IsEmpty());
    EXPECT_EQ(board.report.maxLevelItemCount, 0);

    GameUnit& knight = Hero(Knight, {3, 0}, 6);
    knight.LevelUp(1);
    knight.Equip(std::make_shared<Item>(TierThreeSword));
    knight.Equip(std::make_shared<Item>(TierThreeSword));
    ASSERT_THAT(board.report.unitInfos, SizeIs(1));
    EXPECT_EQ(board.report.unitInfos[0].maxLevel, 7);
    EXPECT_EQ(board.report.maxLevelUnitCount, 1);
    EXPECT_EQ(board.report.maxLevelItemCount, 1);
}

TEST_F(BoardTest, BarricadesComeByChanceToVeteransOrByForceAndReplaceTheOldOnes)
{
    const auto drawLayouts = [this](bool force) {
        std::set<int> layouts;
        for (int draw = 0; draw < 60; ++draw)
        {
            board.InitObstacles(force, 0, false);
            // The array is indexed by layout: 0 has no obstacles, layout 3 has 12.
            EXPECT_THAT(board.obstacles, SizeIs(std::array{0, 9, 8, 12, 5, 8}[board._curObstacle]));
            layouts.insert(board._curObstacle);
            Step();
        }
        return layouts;
    };
    // Before gamesPlayed is raised, an unforced draw gives no barricades; forcing leaves layout 0
    // out.
    EXPECT_THAT(drawLayouts(false), ElementsAre(0));
    EXPECT_THAT(drawLayouts(true), ElementsAre(1, 2, 3, 4, 5));
    board.gamesPlayed = 3;
    EXPECT_THAT(drawLayouts(false), ElementsAre(0, 1, 2, 3, 4, 5));

    board.InitObstacles(true, 0, false);
    const Ref<GameUnit> old = board.obstacles.at(0);
    board._stage = 5;
    board.InitObstacles(true, 1, false);
    EXPECT_EQ(board.report.barricade5, board._curObstacle);
    // The second argument delays the change by 1 second: at 0.9 the old obstacle lives, at 1.1 it
    // is gone. The Ref does not keep it alive, but turns empty with it.
    RunFor(0.9f);
    EXPECT_TRUE(old);
    RunFor(0.2f);
    EXPECT_FALSE(old);
    EXPECT_THAT(board.obstacles, testing::Not(IsEmpty()));
}

TEST_F(BoardTest, ATileBuffActsForItsStagesAndLeavesTheMarksOfOthers)
{
    GameUnit& blessed = Hero(Knight, {3, 1});
    GameUnit& plain = Hero(Knight, {6, 0});
    board.AddTileBuff({3, 2}, *ResourceItem::Get(RuneOfMight));
    // Both runes cover {2, 2}. When the first runs out after three stages, {3, 2} loses its mark
    // and {2, 2} keeps the other's.
    board.AddTileBuff({1, 2}, *ResourceItem::Get(RuneOfKings));

    std::vector<int> bonuses;
    for (int stage = 0; stage < 4; ++stage)
    {
        board.StartStage();
        bonuses.push_back(blessed.GetAtk() - plain.GetAtk());
        board.TidyUp();
        EXPECT_EQ(blessed.GetAtk(), plain.GetAtk());
    }
    EXPECT_THAT(bonuses, ElementsAre(12, 12, 12, 0));
    EXPECT_FALSE(ShowsRune({3, 2}));
    EXPECT_TRUE(ShowsRune({2, 2}));
}

TEST_F(BoardTest, APortalMovesItsOwnSideToTheMirroredRowUnlessTheExitIsTaken)
{
    GameUnit& traveller = Hero(Knight, {2, 1});
    GameUnit& blocked = Hero(Knight, {6, 0});
    GameUnit& enemy = Enemy(Dummy, {0, 3});
    Enemy(Dummy, {6, 11});
    // Row 1 leads to row 11 - 1 = 10. The exit for {6, 0} is {6, 11}, where a dummy stands, and
    // the enemy gets no use of a hero portal.
    for (const GameUnit* unit : {&traveller, &blocked, &enemy})
        board.AddTileBuff(unit->tilePos, *ResourceItem::Get(HeroPortal));
    EXPECT_TRUE(ShowsRune({2, 10}));

    board.StartStage();
    EXPECT_TRUE(traveller.isStunning());
    EXPECT_FALSE(enemy.isStunning());
    player.WaitUntil([&] { return traveller.tilePos != Vec2Int(2, 1); }, 1.2f);
    EXPECT_EQ(traveller.tilePos, Vec2Int(2, 10));
    EXPECT_EQ(traveller.pos(), GridMap::GetPosition({2, 10}));
    EXPECT_TRUE(board.gridMap.IsMine({6, 0}, blocked));
    EXPECT_EQ(enemy.tilePos, Vec2Int(0, 3));

    board.TidyUp();
    EXPECT_EQ(traveller.pos(), GridMap::GetPosition({2, 1}));
}

TEST_F(BoardTest, ThePoolKeepsUnitsOnceAndOldestFirstButNoItemPieces)
{
    GameUnit& first = Hero(Knight, {0, 0}, 3);
    Hero(Knight, {1, 0});
    const Ref<ItemUnit> piece = board.GetItem(Sword);
    board.Clear();
    // Clear has already returned this unit, so the second return must be ignored and must not move
    // it behind the other knight.
    board.unitPool->Return(first);
    Step();

    EXPECT_FALSE(piece);
    EXPECT_THAT(board.unitPool->pool, SizeIs(2));
    EXPECT_FALSE(board.unitPool->CanRent(Archer));
    EXPECT_EQ(&Hero(Knight, {2, 0}), &first);
    EXPECT_EQ(first.level(), 1);
}

TEST_F(BoardTest, AnObjectPoolReusesBeforeItCopies)
{
    Build(R"(<Node name="Pool"><GameObjectPool prefab="#Copy" initSize="1"/><Node name="Copy"/></Node>
             <Node name="Empty"><GameObjectPool/></Node>)");
    auto& pool = Find<GameObjectPool>("Pool");
    Node& kept = pool.Rent();
    Node& fresh = pool.Rent();
    EXPECT_NE(&kept, &fresh);

    fresh.SetActive(true);
    // Fresh goes back first, so it is rented first, though kept was handed out before it.
    pool.Return(fresh);
    pool.Return(kept);
    EXPECT_FALSE(fresh.IsActive());
    EXPECT_EQ(&pool.Rent(), &fresh);
    // Without a prefab there is nothing to copy, so renting from an empty pool throws.
    EXPECT_THROW(Find<GameObjectPool>("Empty").Rent(), std::logic_error);
}

} // namespace
} // namespace ox
