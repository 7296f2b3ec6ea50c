#pragma once

#include "battle/board/grid/GridMap.h"
#include "engine/scene/Component.h"

namespace ox
{

class GridTile;
class UnitGrid;

/// Stands its node on a tile of a grid, at the depth that goes with that place.
class GridObject : public Component
{
public:
    Ref<UnitGrid> parentGrid;
    Vec2Int tilePos = NoCell;
    /// From the tile's centre.
    Vec3 offset{0};
    /// Off: the node keeps its parent's depth.
    bool applyZPosition = true;

    void SetParent(UnitGrid* grid);
    /// Does nothing without a grid.
    void Set(Vec2Int pos);
    /// Null off the grid's tiles.
    GridTile* GetGridTile() const;

    void Bind(Binder& bind) override;
};

} // namespace ox
