/*
 * Lays and clears what changes the field itself: obstacles that fill cells, and tile buffs that
 * act on whoever stands on them. InitObstacles picks a layout number, where 0 is an open field, 1
 * to 5 are barricades and 6 and 7 are corner teleports, and LayObstacles turns it into pieces or
 * tile buffs. A tile buff is counted down in StartTileBuff as a battle begins and taken away in
 * CheckTileBuffsEnd once its count is used up.
 */
#include "account/wire/GameCompleteRequestModel.h"
#include "battle/board/Board.h"
#include "battle/board/grid/GridTile.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/terrain/ObstacleUnit.h"
#include "battle/units/buffs/Buff.h"
#include "battle/units/buffs/BuffManager.h"
#include "engine/scene/Node.h"
#include "foundations/common/Collections.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceTheme.h"

namespace ox
{
namespace
{

/// Newcomers get an open field.
constexpr int RunsBeforeObstacles = 3;

/// Cells from one corner to the other.
struct Block
{
    Vec2Int first;
    // With one corner given, the block is a single cell.
    Vec2Int last = first;
};

// Layout n is entry n - 1. Both corners are included, so the first layout fills columns 2 to 4 and
// rows 6 to 8, nine cells.
const std::array<std::vector<Block>, Board::BARRICADE_COUNT> BarricadeLayouts{{
    {{{2, 6}, {4, 8}}},
    {{{0, 6}, {1, 7}}, {{5, 6}, {6, 7}}},
    {{{0, 4}, {0, 9}}, {{6, 4}, {6, 9}}},
    {{{3, 4}, {3, 8}}},
    {{{0, 4}}, {{0, 6}}, {{2, 5}}, {{2, 7}}, {{4, 4}}, {{4, 6}}, {{6, 5}}, {{6, 7}}},
}};

/// A teleport in both corners of a row.
struct CornerLayout
{
    int itemId;
    int row;
};

constexpr std::array<CornerLayout, Board::TELEPORT_COUNT> CornerLayouts{{{21000, 0}, {21010, GridMap::Height - 1}}};

/// Whose units a tile buff teleports; nobody's for an ordinary one.
Constants::Team TeleportedTeam(const ResourceItem& rune)
{
    // A missing or negative value becomes 0, so the cast never sees a negative number.
    return static_cast<Constants::Team>(std::max(rune.GetValueInt("TelePort", 0), 0));
}

Vec2Int ExitOf(Vec2Int entrance, const ResourceItem& rune)
{
    // The exit keeps the column and mirrors the row: from row 0 it is the last row, shifted by
    // TeleportTo.
    return {entrance.x, GridMap::Height - 1 - entrance.y + rune.GetValueInt("TeleportTo", 0)};
}

bool IsSpent(const TileBuffInfo& buff)
{
    return buff.remainStage <= 0;
}

} // namespace

void Board::InitObstacles(bool force, float delay, bool byCheat)
{
    // Read first, because ClearObstacles sets the current layout to 0 at once, even when the
    // pieces go later.
    const int previous = _curObstacle;
    ClearObstacles(delay);
    ClearTileBuffs();

    // The cheat steps through all eight states: after 7 comes (7 + 1) % 8 = 0, the open field.
    _curObstacle = byCheat ? (previous + 1) % (1 + BARRICADE_COUNT + TELEPORT_COUNT) : DrawObstacleLayout(force);
    // The removal was scheduled before this with the same delay, so it cannot take the new
    // obstacles. The layout is captured by value, as the member may change before the action runs.
    if (_curObstacle != 0)
        Schedule(delay, [this, layout = _curObstacle] { LayObstacles(layout); });
}

void Board::ClearObstacles(float delay)
{
    _curObstacle = 0;
    Schedule(delay, [this] { RemovePieces(obstacles); });
}

ObstacleUnit& Board::AddObstacle(Vec2 pos, int id)
{
    const Ref<ObstacleUnit> obstacle = obstaclePrefab.InstantiateActive(&node()).Get<ObstacleUnit>();
    obstacle->Init(id, pos, _resTheme ? _resTheme->barricadePrefab : "");
    obstacles.emplace_back(obstacle);
    return *obstacle;
}

void Board::AddTileBuff(Vec2Int pos, const ResourceItem& resItem)
{
    TileBuffInfo buff{{}, &resItem, resItem.GetValueInt("StageCount", 1)};
    // An item without a range covers no cells.
    for (const Vec2Int cell : GridMap::Cells)
        if (resItem.range && GameUnit::CheckRange(pos, cell, *resItem.range))
            buff.positions.push_back(cell);
    // Shown before the move, which would leave this copy without its cells.
    ShowTileBuff(buff, true);
    _tileBuffs.push_back(std::move(buff));
}

void Board::StartTileBuff()
{
    for (TileBuffInfo& buff : _tileBuffs)
    {
        const ResourceItem& rune = *buff.resItem;
        const auto standsOnIt = [&buff](const GameUnit& unit) {
            return Utility::Contains(buff.positions, unit.tilePos);
        };
        for (const Ref<GameUnit>& unit : GetAllFieldUnits(standsOnIt))
        {
            if (TeleportedTeam(rune) == Constants::Team::None)
                unit->buffManager->Add(Buff(*unit, std::make_shared<Item>(rune.id), 1, BuffType::TileBuff));
            else if (TeleportedTeam(rune) == unit->team())
                Teleport(*unit, rune);
        }
        // Counted at the start, yet the record stays through the battle: with a count of 2 it acts
        // in two stages and goes at the end of the second.
        --buff.remainStage;
    }
}

void Board::CheckTileBuffsEnd()
{
    // The spent ones are hidden before they are erased, while their cells are still known.
    for (const TileBuffInfo& buff : _tileBuffs)
        if (IsSpent(buff))
            ShowTileBuff(buff, false);

    // Those that stay may share cells with those that went.
    if (std::erase_if(_tileBuffs, IsSpent) > 0)
        for (const TileBuffInfo& buff : _tileBuffs)
            ShowTileBuff(buff, true);

    for (const Ref<GameUnit>& unit : fieldUnits)
        unit->buffManager->Remove(BuffType::TileBuff);
}

void Board::ClearTileBuffs()
{
    // Running the counts down lets the ordinary end-of-stage path do the cleaning, which also
    // takes the effects off the heroes.
    for (TileBuffInfo& buff : _tileBuffs)
        buff.remainStage = 0;
    CheckTileBuffsEnd();
}

void Board::RemoveTileBuff(const TileBuffInfo& buff)
{
    // Compared by address, so a copy of a record matches nothing. The erasure below leaves the
    // caller's reference invalid.
    for (TileBuffInfo& laid : _tileBuffs)
        if (&laid == &buff)
            laid.remainStage = 0;
    CheckTileBuffsEnd();
}

/// 0 for an open field. The run's report keeps the layouts that follow its bosses.
int Board::DrawObstacleLayout(bool force)
{
    // The tutorial and newcomers are spared; for others a draw decides. With force none of this is
    // asked.
    if (!force && (playedCount() < RunsBeforeObstacles || _theme < 0 || Random::Range(0, 2) == 0))
        return 0;

    const int layout = 1 + Random::Range(0, BARRICADE_COUNT);
    if (_stage == 5)
        runReport().barricade5 = layout;
    else if (_stage == 10)
        runReport().barricade10 = layout;
    else if (_stage == 15)
        runReport().barricade15 = layout;
    return layout;
}

/// Actions with the same delay run in the order they were scheduled.
void Board::Schedule(float delay, std::function<void()> action)
{
    // Without a delay the action has finished before this returns.
    if (delay > 0)
        Tween::Delay(this, delay, std::move(action));
    else
        action();
}

void Board::LayObstacles(int layout)
{
    // Numbers above the barricades are corner layouts: 7 gives index 7 - 5 - 1 = 1, the last row.
    // The layout must not be 0, which would index before the first entry.
    if (layout > BARRICADE_COUNT)
    {
        const CornerLayout& corners = CornerLayouts[layout - BARRICADE_COUNT - 1];
        if (const ResourceItem* rune = ResourceItem::Get(corners.itemId))
            for (const int x : {0, GridMap::Width - 1})
                AddTileBuff({x, corners.row}, *rune);
        return;
    }

    for (const Block& block : BarricadeLayouts[layout - 1])
        for (int x = block.first.x; x <= block.last.x; ++x)
            for (int y = block.first.y; y <= block.last.y; ++y)
                AddObstacle(GridMap::GetPosition({x, y}), OBSTACLE_ID);
}

void Board::ShowTileBuff(const TileBuffInfo& buff, bool shown)
{
    const auto mark = [this, shown](Vec2Int cell, const ResourceItem* resItem) {
        // Cells without a tile are passed over, so an exit may fall outside the grid.
        if (GridTile* tile = fieldGrid->GetTile(cell))
            tile->SetTileBuff(shown ? resItem : nullptr);
    };
    for (const Vec2Int cell : buff.positions)
    {
        mark(cell, buff.resItem);
        // The record after a teleport's is that of its exit.
        if (TeleportedTeam(*buff.resItem) != Constants::Team::None)
            mark(ExitOf(cell, *buff.resItem), ResourceItem::Get(buff.resItem->id + 1));
    }
}

/// A unit whose exit is taken stays where it is.
void Board::Teleport(GameUnit& unit, const ResourceItem& rune)
{
    const float delay = rune.GetValueFloat("Delay", 0);
    // The stun lasts as long as the wait for the teleport.
    unit.Stun(delay, false);
    Tween::Delay(unit, delay, [this, &unit, &rune] {
        // The exit is worked out from the cell held when the wait ends. A battle that is over by
        // then cancels the move.
        if (!_isStageStarted || !gridMap.MoveTo(unit, unit.tilePos, ExitOf(unit.tilePos, rune)))
            return;
        // The map has already moved the unit, so the step it was making is dropped before it is
        // drawn at its new cell.
        unit.StopTileMove();
        if (unit.isMoving())
            unit.Idle();
        unit.SnapToGrid();
    });
}

} // namespace ox
