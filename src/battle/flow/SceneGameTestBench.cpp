/*
 * Lets a developer put units on the board by key, fight the same battle repeatedly and keep
 * line-ups in numbered slots. TestUpdate reads the keys, and TestRun switches between
 * StartTestBattle and StopTestBattle. The start records the enemies in _lastStage, and the stop
 * clears the field and brings them back through ReBatch. Slots are kept as JSON lists in the
 * preferences, with the test mode beside them. Entry points such as OpenTestBench, TestRun and
 * LoadTestField do nothing outside DEVELOPMENT_MODE.
 */
#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "battle/board/ai/BaseAI.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/terrain/ObstacleUnit.h"
#include "battle/flow/DevelopmentKeys.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/DealMeterPanel.h"
#include "battle/flow/hud/MainUI.h"
#include "engine/core/Format.h"
#include "engine/core/JsonRecord.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Input.h"
#include "foundations/common/Geometry.h"
#include "foundations/common/SerializedList.h"
#include "foundations/common/TestData.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceTheme.h"

#include <algorithm>

namespace ox
{
namespace
{

using Constants::DEVELOPMENT_MODE;
using TestList = SerializedList<Utility::TestData>;

/// The mode in which heroes begin weak and with full mana, and enemies stand still.
constexpr int SkillTest = 0;
/// The mode in which every enemy starts its battle a second time.
constexpr int RestartTest = 1;
constexpr int SkillTestHp = 10;
constexpr int BenchSlots = 99;
constexpr int BenchWidth = 9;
constexpr int BenchGold = 1000;
/// Dummies fill the board from this row up.
constexpr int FirstDummyRow = 3;

// Slot 0 with the part My gives TestSlot_0_My.
std::string SlotKey(int slot, std::string_view part)
{
    return Format("TestSlot_{0}_{1}", slot, part);
}

std::vector<int> ItemIdsOf(const GameUnit& unit)
{
    std::vector<int> ids;
    for (const ItemPtr& item : unit.items)
        ids.push_back(item->resItem->id);
    return ids;
}

// Stores level, boss kind, place and item ids for each unit, and -1 as the id of one without a
// resource. The caller saves the preferences once all lists are set.
void StoreList(int slot, std::string_view part, const UnitList& units)
{
    TestList stored;
    for (const auto& unit : units)
        stored.list.push_back(
            {unit->resUnit ? unit->resUnit->id : -1, unit->level(), unit->boss(), unit->pos(), ItemIdsOf(*unit)});
    ZorvPrefs::SetString(SlotKey(slot, part), ToJson(stored), false);
}

// Text that does not parse gives an empty list, so an unreadable part merely leaves its units out.
std::vector<Utility::TestData> StoredList(int slot, std::string_view part)
{
    return FromJson<TestList>(ZorvPrefs::GetString(SlotKey(slot, part), "", false)).value_or(TestList()).list;
}

// Takes the result of PlaceTestUnit as it comes, null included when the cell was refused. Item ids
// that no longer exist are skipped, so the rest of an older slot still loads.
void Dress(GameUnit* unit, const Utility::TestData& data)
{
    if (!unit)
        return;
    unit->SetLevel(data.level);
    unit->SetBoss(data.boss);
    for (const int id : data.equips)
        if (ResourceItem::Get(id))
            unit->Equip(std::make_shared<Item>(id));
}

// Takes the list by value, since a death can remove the unit from the list that it came from while
// the loop runs.
void KillAll(UnitList units)
{
    if (!DEVELOPMENT_MODE())
        return;
    for (const auto& unit : units)
        if (unit && unit->live)
            unit->Die(true, false);
}

} // namespace

// An unknown theme is ignored and leaves the present board as it is.
void Scene_Game::SetTheme(int theme)
{
    if (!DEVELOPMENT_MODE() || !ResourceTheme::Get(theme))
        return;
    GameManager::Get().currentTheme = theme;
    Clear();
    Init();
}

void Scene_Game::KillAllEnemy()
{
    KillAll(enemies);
}

void Scene_Game::KillAllPlayerUnits()
{
    KillAll(fieldUnits);
}

void Scene_Game::OpenTestBench()
{
    if (!DEVELOPMENT_MODE())
        return;

    // The battle has to stop before Clear: stopping puts the enemies back, and would refill a
    // board that was already cleared.
    if (_isStageStarted)
        StopTestBattle();
    Clear();
    _isBoardSet = false;
    // The field grid is stretched over the whole map, so that own units can stand on any cell of
    // it.
    fieldGrid->size = {GridMap::Width, GridMap::Height};
    fieldGrid->bonusSize = {0, 0};
    fieldGrid->Init();
    waitingGrid->size.x = BenchWidth;
    waitingGrid->Init();
    // Adds only what is missing up to 99: with a maximum of 9, SlotUp gets 90.
    SlotUp(BenchSlots - maxUnitCount());
    SetGold(BenchGold);
}

Vec2Int Scene_Game::MouseToTilePos() const
{
    return GridMap::GetTilePosition(mainCam->ScreenToWorld(Input::pointerPosition()));
}

// Goes through the tile and back, which moves the pointer's place to the middle of its cell.
Vec2 Scene_Game::MouseToSnapPos() const
{
    return GridMap::GetPosition(MouseToTilePos());
}

void Scene_Game::TestUpdate()
{
    if (!DEVELOPMENT_MODE())
        return;
    // Runs before the test mode check, so these keys also work in a normal run in development
    // mode.
    DevelopmentKeys::Update(*this);
    if (!isTestMode())
        return;

    // The key may be held while the pointer moves, placing one unit per cell, as PlaceTestUnit
    // refuses a cell that is taken.
    if (Input::IsKeyHeld(Key::Digit1))
        PlaceTestUnit(testMyUnit, MouseToTilePos(), false);
    if (Input::IsKeyHeld(Key::Digit2))
        PlaceTestUnit(testEnemyUnit, MouseToTilePos(), true);
    if (GameUnit* piece = Input::IsKeyHeld(Key::Delete) ? DevelopmentKeys::PieceUnderPointer(*this) : nullptr)
    {
        RemovePiece(*piece);
        RefreshCanMerge(true);
    }
    // Fills the free cells from row 3 up with dummies. Units that already stand there are kept.
    if (Input::KeyWentDown(Key::Digit9))
        for (const Vec2Int cell : GridMap::Cells)
            if (cell.y >= FirstDummyRow)
                PlaceTestUnit(OBSTACLE_ID, cell, true);
    if (Input::KeyWentDown(Key::Digit0))
        Clear();
    if (Input::KeyWentDown(Key::Space))
        TestRun();
    if (Input::KeyWentDown(Key::R))
        for (const auto& unit : GetAllFieldUnits())
            unit->SetMana(unit->maxMana);
    if (Input::KeyWentDown(Key::Equals))
        LoadTestField(0);
    if (Input::KeyWentDown(Key::Backslash))
        LoadTestField(LastBattleSlot);
}

/// Null when the cell is taken or off the board.
GameUnit* Scene_Game::PlaceTestUnit(int id, Vec2Int cell, bool isEnemy)
{
    if (!ResourceUnit::Get(id) || !GridMap::IsInMap(cell) || GetUnitFromTilePos(*fieldGrid, cell))
        return nullptr;

    // BatchEnemyUnit takes the cell reversed, AddUnitTo takes a position. Both begin at level 1,
    // and Dress sets the stored level afterwards.
    GameUnit* unit = isEnemy ? BatchEnemyUnit(id, Utility::ToReversePos(cell), 1, GameUnit::NoBoss, {}, false)
                             : AddUnitTo(true, id, GridMap::GetPosition(cell), 1);
    unit->SetDraggable(true);
    mainUI->ReloadUnitCount();
    return unit;
}

void Scene_Game::TestRun()
{
    if (!DEVELOPMENT_MODE())
        return;
    if (_isStageStarted)
        StopTestBattle();
    else
        StartTestBattle();
}

void Scene_Game::StartTestBattle()
{
    _lastStage.clear();
    for (const auto& enemy : enemies)
    {
        // Enemies can be dragged on the bench, so their tile is first brought in line with the
        // cell that they stand on now.
        enemy->tilePos = enemy->gridObj->tilePos;
        enemy->SnapToGrid();
        // Recorded reversed, the way round that BatchEnemyUnit takes it.
        _lastStage.push_back({enemy->resUnit->id, Utility::ToReversePos(enemy->tilePos), enemy->level(), enemy->boss(),
                              ItemIdsOf(*enemy)});
    }
    // Comes after the loop above, so that the map gets the enemies' present tiles.
    RegisterAllUnitsToMap();

    for (const auto& unit : GetAllFieldUnits())
        unit->StartBattle();
    // These changes follow the StartBattle calls, so they are what the battle goes on with.
    if (testMode == SkillTest)
    {
        for (const auto& hero : fieldUnits)
        {
            hero->SetHp(SkillTestHp);
            hero->SetMana(hero->maxMana);
        }
        for (const auto& enemy : enemies)
            enemy->SetAI(nullptr);
    }
    else if (testMode == RestartTest)
        for (const auto& enemy : enemies)
            enemy->StartBattle();

    mainUI->ShowToast("테스트를 시작합니다!");
    BeginBattle();
}

void Scene_Game::StopTestBattle()
{
    // Cancels a stop that is still pending, so that it cannot end the next test battle.
    WorkTimer::Stop(StopTestTimer);
    _isStageStarted = false;
    // Drops of a test are thrown away, whereas StageEnd hands them out.
    _itemRewards.clear();
    ResetField();
    for (const auto& hero : fieldUnits)
    {
        // The grid object still marks the cell from before the battle, so the hero's tile is taken
        // back from it.
        hero->tilePos = hero->gridObj->tilePos;
        hero->SetDraggable(true);
    }

    // ResetField removed the enemies and ReBatch sets them up anew, so they have to be made
    // draggable again.
    ReBatch();
    for (const auto& enemy : enemies)
        enemy->SetDraggable(true);
    mainUI->ShowToast("테스트를 종료합니다!");
    CheckTileBuffsEnd();
}

void Scene_Game::SaveCurTestField(int slot)
{
    if (!DEVELOPMENT_MODE())
        return;
    // This key also marks the slot as used: LoadTestField looks for it before it reads anything.
    ZorvPrefs::SetInt(SlotKey(slot, "Mode"), testMode, false);
    StoreList(slot, "My", fieldUnits);
    StoreList(slot, "Enemy", enemies);
    StoreList(slot, "Obstacles", obstacles);
    ZorvPrefs::Save();
}

void Scene_Game::LoadTestField(int slot)
{
    if (!DEVELOPMENT_MODE())
        return;
    if (!ZorvPrefs::HasKey(SlotKey(slot, "Mode"), false))
    {
        mainUI->ShowToast("저장된 테스트 셋이 없습니다.");
        return;
    }

    // Stopped before Clear for the same reason as in OpenTestBench, and before any stored unit is
    // placed.
    if (_isStageStarted)
        StopTestBattle();
    Clear();
    // SkillTest is passed on as 0 and any other stored mode as 1.
    mainUI->SetTestMode(ZorvPrefs::GetInt(SlotKey(slot, "Mode"), SkillTest, false) == SkillTest ? 0 : 1);

    // Dress comes after the placing, because a unit is placed at level 1, without its stored boss
    // kind or items.
    for (const Utility::TestData& hero : StoredList(slot, "My"))
        Dress(PlaceTestUnit(hero.id, GridMap::GetTilePosition(hero.pos), false), hero);
    for (const Utility::TestData& enemy : StoredList(slot, "Enemy"))
        Dress(PlaceTestUnit(enemy.id, GridMap::GetTilePosition(enemy.pos), true), enemy);
    // Obstacles go in by their stored position, without the cell checks of PlaceTestUnit.
    for (const Utility::TestData& obstacle : StoredList(slot, "Obstacles"))
        AddObstacle(obstacle.pos, obstacle.id);
    mainUI->ShowToast("테스트 셋을 불러옵니다.");
}

} // namespace ox
