/*
 * Builds the tiles of a grid, converts between tiles and world points, and colours tiles to show
 * footprints and ranges. Init lays the tiles out row by row, and GetTile finds them again by that
 * order. A tile's position is its index less `offset`, and tiles can lie outside the `size` area
 * that IsValid accepts. SetFocus starts from a cleared grid, and on the field the focus calls do
 * nothing while a stage is running.
 */
#include "battle/board/grid/UnitGrid.h"

#include "battle/board/Board.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/GridTile.h"
#include "battle/units/GameUnit.h"
#include "engine/core/Numbers.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Colors.h"

namespace ox
{
namespace
{

constexpr Color FootprintColor{1, 0.93f, 0.5f, 0.9f};
constexpr Color AttackRangeColor{1, 0.36f, 0.36f, 0.8f};
constexpr Color SkillRangeColor{0.36f, 0.78f, 1, 0.8f};
constexpr Color TileBuffRangeColor = Colors::blue.WithAlpha(0.5f);

constexpr Vec2 TileOffset{0, 1};
// The order in which GetEmptyPos tries columns, from the middle outwards. Columns that a narrower
// grid lacks fail IsValid there, and no column beyond 7 is ever offered.
constexpr std::array ColumnsFromCenter{3, 4, 2, 5, 1, 6, 0, 7};
/// Picks the gold of a cell's light effect.
constexpr int HighlightValue = 3;

Vec2Int Forward(const GameUnit& unit)
{
    return unit.team() == Constants::Team::Player ? Constants::Direction::Top : Constants::Direction::Bottom;
}

/// How many rows ahead of its caster a skill's splash is previewed.
int SplashDistance(const ResourceSkill& skill, const RangeInfo& skillRange)
{
    if (skill.splashRange.fromSelf)
        return 1;
    // A range without a size, such as the caster itself, has a negative one.
    return std::max(skillRange.type == RangeInfo::RangeType::Rect ? skillRange.y : skillRange.sum, 0);
}

} // namespace

void UnitGrid::Init()
{
    for (const Ref<GridTile>& tile : _tiles)
        tile->node().Destroy();
    _tiles.clear();

    gridPrefab.HideOriginal();
    // Set before the tiles are made, since placing a tile reads it through FirstTileCenter.
    _built = size + bonusSize;
    for (int y = 0; y < _built.y; ++y)
    {
        for (int x = 0; x < _built.x; ++x)
        {
            const Ref<GridTile>& tile = _tiles.emplace_back(gridPrefab.InstantiateActive(&node()).Get<GridTile>());
            tile->grid = this;
            // Has to come before SetPos: a GridObject without a grid ignores its position.
            tile->gridObj->SetParent(this);
            tile->SetPos(Vec2Int(x, y) - offset, TileOffset);
        }
    }
    ClearFocus();
}

Vec2Int UnitGrid::GetTilePos(Vec2 worldPoint) const
{
    // The reverse of GetPosFromTile, rounded to the nearest tile. With 50 from centre to centre, a
    // point 120 right of the first centre gives 2.4 and so index 2. The tile need not exist.
    const Vec2 steps = (worldPoint - FirstTileCenter()) / (cellSize + gapSize);
    return Vec2Int(RoundToInt(steps.x), RoundToInt(steps.y)) - offset;
}

Vec2 UnitGrid::GetPosFromTile(Vec2Int tilePos) const
{
    return FirstTileCenter() + (cellSize + gapSize) * Vec2(tilePos + offset);
}

GridTile* UnitGrid::GetTile(Vec2Int pos) const
{
    const Vec2Int index = pos + offset;
    const bool exists = index.x >= 0 && index.x < _built.x && index.y >= 0 && index.y < _built.y;
    return exists ? _tiles[index.y * _built.x + index.x].Get() : nullptr;
}

bool UnitGrid::IsValid(Vec2Int pos) const
{
    // Stricter than GetTile: a tile made for `bonusSize` exists but falls outside `size`.
    return pos.x >= 0 && pos.x < size.x && pos.y >= 0 && pos.y < size.y && GetTile(pos);
}

Vec2Int UnitGrid::GetEmptyPos() const
{
    const Board& board = *Board::Instance;
    std::vector<Vec2Int> taken;
    for (const Ref<GameUnit>& piece : IsField() ? board.GetAllFieldUnits() : board.GetBenchPieces())
        taken.push_back(piece->gridObj->tilePos);

    // The test bench is filled as a page is read.
    const bool fromTopLeft = !IsField() && board.isTestMode();
    for (int row = 0; row < size.y; ++row)
    {
        for (int i = 0; i < std::ssize(ColumnsFromCenter); ++i)
        {
            // Usually row 0 fills first, from column 3 outwards; on the test bench the top row,
            // size.y - 1, fills first, from column 0.
            const Vec2Int pos = fromTopLeft ? Vec2Int(i, size.y - 1 - row) : Vec2Int(ColumnsFromCenter[i], row);
            if (IsValid(pos) && !Utility::Contains(taken, pos))
                return pos;
        }
    }
    return NoCell;
}

void UnitGrid::ClearFocus()
{
    if (IsUnderBattle())
        return;
    for (const Ref<GridTile>& tile : _tiles)
    {
        tile->SetColor(NeutralColorAt(tile->tilePos()));
        tile->SetRangeColor(Colors::transparent);
    }
}

void UnitGrid::SetFocus(Vec2Int pos, const GameUnit* unit, bool skill)
{
    if (IsUnderBattle())
        return;

    ClearFocus();
    if (!IsField() || !unit)
        ShowFootprint(pos, unit ? unit->GetTileSize() : GameUnit::ZeroTileSize);
    else if (skill && unit->resSkill)
        ShowSkillRange(pos, *unit);
    else
        ShowAttackRange(pos, *unit);
}

void UnitGrid::SetTileBuffRange(Vec2Int pos, const RangeInfo& range)
{
    if (IsUnderBattle())
        return;
    // Colours on top of what is there, without clearing, so several ranges can be shown together
    // until the next ClearFocus.
    for (const Ref<GridTile>& tile : _tiles)
        if (GameUnit::CheckRange(pos, tile->tilePos(), range))
            tile->SetColor(TileBuffRangeColor);
}

void UnitGrid::SetHighlight(Vec2Int pos)
{
    if (GridTile* tile = GetTile(pos))
        tile->ShowAnim(HighlightValue, "HIGHLIGHT", 0);
}

void UnitGrid::ResetHighLight()
{
    for (const Ref<GridTile>& tile : _tiles)
        tile->StopAnim();
}

void UnitGrid::SetMergiable(Vec2Int pos, bool shown)
{
    if (GridTile* tile = GetTile(pos))
        tile->mergiableSprite->SetActive(shown);
}

void UnitGrid::ClearMergiable(std::span<const Vec2Int> excepts)
{
    for (const Ref<GridTile>& tile : _tiles)
        if (!Utility::Contains(excepts, tile->tilePos()))
            tile->mergiableSprite->SetActive(false);
}

void UnitGrid::Bind(Binder& bind)
{
    bind.Field("gridPrefab", gridPrefab);
    bind.Field("size", size);
    bind.Field("bonusSize", bonusSize);
    bind.Field("offset", offset);
    bind.Field("cellSize", cellSize);
    bind.Field("gapSize", gapSize);
}

bool UnitGrid::IsField() const
{
    return Board::Instance->fieldGrid == this;
}

bool UnitGrid::IsUnderBattle() const
{
    // A started stage locks just the field; another grid still shows its focus.
    return IsField() && Board::Instance->isStageStarted();
}

Color UnitGrid::NeutralColorAt(Vec2Int pos) const
{
    return IsValid(pos) ? GridTile::NeutralColor : Colors::transparent;
}

Vec2 UnitGrid::FirstTileCenter() const
{
    // Centres the columns on the node. With 7 columns of 50 and gaps of 2 the width is 350 + 12 =
    // 362, and the first centre lies (50 - 362) / 2 = -156 from the node. Row 0 is level with the
    // node.
    const float width = cellSize.x * _built.x + gapSize.x * std::max(_built.x - 1, 0);
    return Vec2(node().position()) + Vec2((cellSize.x - width) / 2, 0);
}

void UnitGrid::ShowFootprint(Vec2Int pos, GridMap::Footprint footprint)
{
    for (const Vec2Int part : footprint)
    {
        if (IsValid(pos + part))
        {
            GetTile(pos + part)->SetColor(FootprintColor);
            GetTile(pos + part)->SetRangeColor(Colors::transparent);
        }
    }
}

void UnitGrid::ShowAttackRange(Vec2Int pos, const GameUnit& unit)
{
    for (const Ref<GridTile>& tile : _tiles)
    {
        const Vec2Int cell = tile->tilePos();
        for (const Vec2Int part : unit.GetTileSize())
            if (GridMap::IsInMap(cell) && GameUnit::CheckRange(pos + part, cell, unit.atkRange(), Forward(unit)))
                tile->SetRangeColor(AttackRangeColor);
    }
    // Last, because it clears the range overlay from the unit's own cells.
    ShowFootprint(pos, unit.GetTileSize());
}

void UnitGrid::ShowSkillRange(Vec2Int pos, const GameUnit& unit)
{
    const ResourceSkill& skill = *unit.resSkill;
    const bool splashes = skill.splashRange.type != RangeInfo::RangeType::None;
    const RangeInfo& range = splashes ? skill.splashRange : unit.skillRange();
    // A splash is drawn around a point ahead of the caster: unless it starts from the caster, a
    // Rect skill range with y = 2 puts that point two rows ahead, towards Top for the player's
    // team and Bottom otherwise. Without a splash the skill range is drawn around the caster's own
    // place.
    const Vec2Int center = splashes ? pos + Forward(unit) * SplashDistance(skill, unit.skillRange()) : pos;
    const bool isSelfSkill = unit.skillRange().type == RangeInfo::RangeType::Self;
    const bool sparesCaster = skill.GetValueBool("ExcludeSelf") || skill.targetType == ResourceSkill::TargetType::Enemy;
    const bool showsOffBoard = skill.GetValueBool("ShowTileEffectOver");

    const auto isHit = [&](Vec2Int cell, Vec2Int part) {
        const bool isCaster = cell == pos + part && IsValid(cell);
        // The caster's cell is settled before the range is asked: spared when the skill excludes
        // it or aims at enemies, and marked for a Self skill even when the splash lies ahead.
        // Other skills fall through to the range test.
        if (isCaster && (sparesCaster || isSelfSkill))
            return !sparesCaster;
        return (showsOffBoard || GridMap::IsInMap(cell)) &&
               GameUnit::CheckRange(center + part, cell, range, Forward(unit));
    };
    for (const Ref<GridTile>& tile : _tiles)
        for (const Vec2Int part : unit.GetTileSize())
            if (isHit(tile->tilePos(), part))
                tile->SetRangeColor(SkillRangeColor);
}

} // namespace ox
