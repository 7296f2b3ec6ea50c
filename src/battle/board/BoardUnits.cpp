/*
 * Creates, places, moves, finds and removes the pieces on the board. Heroes and summoned units
 * start in SpawnUnit, which sets a unit up but adds it to no list; SpawnHero and SummonUnit do
 * that. Heroes then change place through MoveToGrid and HandleUnitGridMoved, which keep the unit
 * lists, the isField flag and the AI in step with the grid a unit stands on. RemovePiece undoes
 * all of it: lists, reserved cells, and the pool or node behind the piece.
 */
#include "battle/board/Board.h"
#include "battle/board/DragUnit.h"
#include "battle/board/ai/MoveAttackAI.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/GridTile.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/items/ItemUnit.h"
#include "battle/board/pools/UnitPool.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundations/common/Collections.h"
#include "foundations/common/DevLog.h"

namespace ox
{
namespace
{

using Constants::Team;

// `more` must not be `list` itself, because insert may not read from the vector it is growing.
void Append(Board::UnitList& list, const auto& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

// The list comes in by value, so sorting leaves the caller's order alone. Rows 2, 0, 1 are handled
// as 0, 1, 2, which leaves row 2 as the last sibling; the stable sort keeps list order within a
// row.
void SortByRow(Board::UnitList pieces)
{
    std::stable_sort(pieces.begin(), pieces.end(), [](const Ref<GameUnit>& a, const Ref<GameUnit>& b) {
        return a->gridObj->tilePos.y < b->gridObj->tilePos.y;
    });
    for (const Ref<GameUnit>& piece : pieces)
        piece->node().SetAsLastSibling();
}

} // namespace

// The pool is asked first, and the prefab is instantiated only if it rents out nothing and the id
// has a resource. The unit comes back marked as a field unit, without an AI and not draggable;
// callers change what doesn't suit them. Null means that nothing was made.
GameUnit* Board::SpawnUnit(Vec2 pos, int id, Team team, int level)
{
    Utility::Log(Format("SpawnUnit (id={0} / pos=({1}, {2}))", id, pos.x, pos.y));
    GameUnit* unit = unitPool->Rent(id);
    if (!unit && unitPrefab && ResourceUnit::Get(id))
        unit = unitPrefab.InstantiateActive(&node()).Get<GameUnit>();
    if (!unit)
    {
        Log::Warning("[SpawnUnit (id={}) failed! unit is null", id);
        return nullptr;
    }

    unit->node().SetParent(&node());
    unit->SetAI(nullptr);
    unit->Init(id, team, level);
    unit->SetPosition(pos);
    unit->gridObj->SetParent(fieldGrid.Get());
    unit->isField = true;
    unit->SetDraggable(false);

    // New enemies make a new stage.
    if (team == Team::Enemy && !_isSummoning)
        _isStageDecided = false;
    return unit;
}

// The caller gets null when there is no unit, when the unit's size doesn't fit the map at this
// tile, or when the cells can't be reserved.
GameUnit* Board::SummonUnit(Vec2Int tilePos, int id, int level, Team team, GameUnit& from)
{
    _isSummoning = true;
    GameUnit* unit = SpawnUnit(GridMap::GetPosition(tilePos), id, team, level);
    // Cleared before the null check, so a failed spawn can't leave the flag set and keep later
    // enemies from reopening the stage decision.
    _isSummoning = false;
    if (!unit)
        return nullptr;
    // IsInMap goes first, so Reserve is not called for a tile outside the map. The unit is in no
    // list yet, so returning it to the pool is enough.
    if (!GridMap::IsInMap(tilePos, unit->GetTileSize()) || !gridMap.Reserve(tilePos, *unit))
    {
        unitPool->Return(*unit);
        return nullptr;
    }

    unit->parentUnit = from.ThisLife();
    unit->isSummoned = true;
    unit->SetAI(std::make_unique<MoveAttackAI>(*unit));
    unit->ai->SetEnabled(true, 0);
    unit->StartBattle(false);
    (team == Team::Enemy ? enemies : fieldUnits).emplace_back(unit);
    // A summoned unit is in two lists, this one and its side's; RemovePiece clears both.
    summonedUnits.emplace_back(unit);
    return unit;
}

GameUnit* Board::AddUnitTo(bool isField, int id, Vec2 pos, int level)
{
    UnitGrid& grid = isField ? *fieldGrid : *waitingGrid;
    GameUnit* unit = SpawnHero(id, level, grid, grid.GetTilePos(pos));
    // A field hero has just been given a MoveAttackAI, which starts switched off. On the bench
    // `ai` is null, so isField must be tested first.
    if (unit && isField)
        unit->ai->SetEnabled(true, 0);
    return unit;
}

GameUnit* Board::AddUnitToWaitings(int id, int level)
{
    // Only in stage 1, before it starts and outside test mode, does a new hero go straight to the
    // field, and only while there is room.
    const bool joinsField = _stage == 1 && HasFreeFieldSlot() && !_isStageStarted && !isTestMode();
    UnitGrid& grid = joinsField ? *fieldGrid : *waitingGrid;
    const Vec2Int tilePos = grid.GetEmptyPos();
    // Mends a crash: a hero made on a full bench would stand on no tile.
    GameUnit* unit = tilePos == NoCell ? nullptr : SpawnHero(id, level, grid, tilePos);
    if (!unit)
        return nullptr;

    grid.GetTile(tilePos)->ShowActive();
    unit->ShowEffect("Hero_01", unit->unitPrefab ? unit->unitPrefab->localPosition() : Vec3(0));
    if (joinsField)
        CheckPopItemQueue();
    return unit;
}

void Board::AutoMoveUnitToField()
{
    if (waitingUnits.empty())
        return;
    // Each move takes the front hero out of waitingUnits, so the loop ends. With three on the
    // bench and room for two, the two at the front go and the third stays.
    while (!waitingUnits.empty() && HasFreeFieldSlot())
        MoveToGrid(*waitingUnits.front(), *fieldGrid, fieldGrid->GetEmptyPos());
    CheckPopItemQueue();
}

void Board::MoveToGrid(GameUnit& unit, UnitGrid& grid, Vec2Int tilePos)
{
    unit.gridObj->SetParent(&grid);
    unit.SetTilePosition(tilePos);
    // Comes last, because it reads the new tile from gridObj.
    HandleUnitGridMoved(unit, grid);
}

void Board::HandleUnitGridMoved(GameUnit& unit, UnitGrid& grid)
{
    const bool onField = fieldGrid == &grid;
    // The lists change only when the unit crosses between bench and field; a move within one grid
    // would otherwise list it twice.
    if (unit.isField != onField)
    {
        std::erase(onField ? waitingUnits : fieldUnits, &unit);
        (onField ? fieldUnits : waitingUnits).emplace_back(&unit);
        unit.isField = onField;
        unit.ShowHpGauge(onField);
    }

    // An AI remembers where its unit stands, to put it back there after a battle.
    unit.SetAI(onField ? std::make_unique<MoveAttackAI>(unit) : nullptr);
    // Range tests and the release of map cells go by unit.tilePos. Bench tiles belong to another
    // grid and are not copied into it.
    if (onField)
        unit.tilePos = unit.gridObj->tilePos;

    SortUnits();
    hud().ReloadUnitCount();
}

void Board::SortUnits()
{
    // Heroes and items share the bench, so they are sorted together. Once the stage has started,
    // the field's sibling order is left alone.
    SortByRow(GetBenchPieces());
    if (!_isStageStarted)
        SortByRow(fieldUnits);
}

void Board::RegisterAllUnitsToMap()
{
    _isStageDecided = false;
    // Heroes are reserved by the tile of their grid object, enemies and obstacles by their own
    // tilePos.
    for (const Ref<GameUnit>& hero : fieldUnits)
        gridMap.Reserve(hero->gridObj->tilePos, *hero);
    for (const UnitList* list : {&enemies, &obstacles})
        for (const Ref<GameUnit>& unit : *list)
            gridMap.Reserve(unit->tilePos, *unit);
}

void Board::ReBatch()
{
    // The loop runs over _lastStage itself, so BatchEnemyUnit must not add entries to it or remove
    // them.
    for (const StageEntry& entry : _lastStage)
        BatchEnemyUnit(entry.id, entry.pos, entry.level, entry.boss, entry.equips, true);
}

void Board::RemovePiece(GameUnit& piece)
{
    // A drag is cancelled first, while the piece is still whole, because Cancel moves its node and
    // flashes its tile.
    if (piece.dragUnit)
        piece.dragUnit->Cancel();
    for (UnitList* list : {&fieldUnits, &waitingUnits, &enemies, &summonedUnits, &obstacles})
        std::erase(*list, &piece);
    std::erase_if(items, [&piece](const Ref<ItemUnit>& item) { return item.Get() == &piece; });
    // The cells are released only if they are this piece's own; otherwise another unit's
    // reservation would be lost.
    if (gridMap.IsMine(piece.tilePos, piece))
        gridMap.Unreserve(piece.tilePos, piece.GetTileSize());

    // Pieces with a unit resource are cleared and go back to the pool; others lose their node.
    // Callers must not use the piece afterwards.
    if (piece.resUnit)
    {
        piece.Clear();
        unitPool->Return(piece);
    }
    else
    {
        piece.node().Destroy();
    }
}

// An empty `cond` lets everyone through. The result is a copy, so a caller may change the board's
// lists while walking it. Obstacles are left out.
Board::UnitList Board::GetAllFieldUnits(const std::function<bool(const GameUnit&)>& cond) const
{
    UnitList all;
    all.reserve(fieldUnits.size() + enemies.size() + summonedUnits.size());
    for (const UnitList* list : {&fieldUnits, &enemies, &summonedUnits})
        for (const Ref<GameUnit>& unit : *list)
            if (unit && (!cond || cond(*unit)))
                all.push_back(unit);
    return all;
}

Board::UnitList Board::GetAllPlayerUnits() const
{
    UnitList all = fieldUnits;
    Append(all, waitingUnits);
    return all;
}

Board::UnitList Board::GetBenchPieces() const
{
    UnitList all = waitingUnits;
    Append(all, items);
    return all;
}

int Board::GetPlayerFieldUnitCount(bool onlyLive) const
{
    // Summoned units of the player are in fieldUnits too, so they count here.
    return static_cast<int>(std::count_if(fieldUnits.begin(), fieldUnits.end(),
                                          [onlyLive](const Ref<GameUnit>& unit) { return !onlyLive || unit->live; }));
}

bool Board::IsFieldFull() const
{
    return std::ssize(GetFieldHeroes()) == maxUnitCount();
}

GameUnit* Board::GetUnitFromTilePos(const UnitGrid& grid, Vec2Int tilePos) const
{
    // Without this check, a search for NoCell could match a piece that has no tile.
    if (tilePos == NoCell)
        return nullptr;
    // On the field only the player's units are found, except in test mode, where enemies are found
    // as well.
    const UnitList pieces = fieldGrid != &grid ? GetBenchPieces() : isTestMode() ? GetAllFieldUnits() : fieldUnits;
    return Utility::Find(pieces, [tilePos](const Ref<GameUnit>& piece) { return piece->gridObj->tilePos == tilePos; })
        .Get();
}

UnitGrid& Board::GetCurrentGrid(Vec2 worldPoint) const
{
    // Any point that is not on a valid tile of an active field yields the waiting grid, even a
    // point outside both. Callers must still check the tile.
    const bool onField = fieldGrid->IsActive() && fieldGrid->IsValid(fieldGrid->GetTilePos(worldPoint));
    return onField ? *fieldGrid : *waitingGrid;
}

/// It arrives as a bench hero, and moves on from there like any other.
GameUnit* Board::SpawnHero(int id, int level, UnitGrid& grid, Vec2Int tilePos)
{
    GameUnit* hero = SpawnUnit(grid.GetPosFromTile(tilePos), id, Team::Player, level);
    if (!hero)
        return nullptr;

    // SpawnUnit has marked the hero as a field unit. Marking and listing it as a bench hero lets
    // HandleUnitGridMoved see a real crossing when `grid` is the field; otherwise it would never
    // enter fieldUnits.
    hero->isField = false;
    waitingUnits.emplace_back(hero);
    hero->SetDraggable(true);
    hero->ShowHpGauge(false);
    hero->ResetStat();
    MoveToGrid(*hero, grid, tilePos);
    RefreshCanMerge(false);
    return hero;
}

bool Board::HasFreeFieldSlot() const
{
    // Both limits matter: the number of units allowed and an empty tile to stand on.
    return std::ssize(fieldUnits) < maxUnitCount() && fieldGrid->GetEmptyPos() != NoCell;
}

} // namespace ox
