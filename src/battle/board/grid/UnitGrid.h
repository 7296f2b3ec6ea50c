#pragma once

#include "battle/board/grid/GridMap.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <span>
#include <vector>

namespace ox
{

class GridTile;

/// The tiles of the field or of the bench. It paints and answers questions; the board decides who may stand where.
/// It is centred on its node from side to side, and its first row lies at the node's height.
class UnitGrid : public Component
{
public:
    Prefab gridPrefab;
    /// The columns and rows that the player may use.
    Vec2Int size{8, 4};
    /// Those that have tiles besides.
    Vec2Int bonusSize{0};
    /// Tile coordinates start at minus this.
    Vec2Int offset{0};
    Vec2 cellSize{0};
    Vec2 gapSize{0};

    /// Builds the tiles, in place of any it has.
    void Init();
    /// Row by row from the bottom.
    const std::vector<Ref<GridTile>>& tiles() const { return _tiles; }
    int cellCount() const { return size.x * size.y; }

    Vec2Int GetTilePos(Vec2 worldPoint) const;
    Vec2 GetPosFromTile(Vec2Int tilePos) const;
    /// Null where there is none.
    GridTile* GetTile(Vec2Int pos) const;
    /// Whether the player may put something there.
    bool IsValid(Vec2Int pos) const;
    /// Rows from the bottom, columns from the middle outwards. `NoCell` when it is full.
    Vec2Int GetEmptyPos() const;

    /// Gives every tile its neutral look. A field under battle is left alone.
    void ClearFocus();
    /// Previews a piece at that tile: its footprint, and on the field what its attack or skill would reach.
    void SetFocus(Vec2Int pos, const GameUnit* unit, bool skill);
    void SetTileBuffRange(Vec2Int pos, const RangeInfo& range);
    void SetHighlight(Vec2Int pos);
    void ResetHighLight();
    void SetMergiable(Vec2Int pos, bool shown = true);
    void ClearMergiable(std::span<const Vec2Int> excepts = {});

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// Tiles are painted as they change, so there is nothing to catch up on.
    void Reload() {}

    void Bind(Binder& bind) override;

private:
    bool IsField() const;
    bool IsUnderBattle() const;
    Color NeutralColorAt(Vec2Int pos) const;
    Vec2 FirstTileCenter() const;
    void ShowFootprint(Vec2Int pos, GridMap::Footprint footprint);
    void ShowAttackRange(Vec2Int pos, const GameUnit& unit);
    void ShowSkillRange(Vec2Int pos, const GameUnit& unit);

    std::vector<Ref<GridTile>> _tiles;
    /// The columns and rows that were built.
    Vec2Int _built{0};
};

} // namespace ox
