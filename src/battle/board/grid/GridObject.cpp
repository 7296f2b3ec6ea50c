/*
 * Turns a tile position into the node's place in the world, asking the parent grid for the point
 * and the board for the depth; SetParent therefore has to come before Set.
 */
#include "battle/board/grid/GridObject.h"

#include "battle/board/Board.h"
#include "battle/board/grid/UnitGrid.h"
#include "engine/scene/Binder.h"

namespace ox
{

void GridObject::SetParent(UnitGrid* grid)
{
    parentGrid = grid;
}

void GridObject::Set(Vec2Int pos)
{
    if (!parentGrid)
        return;

    tilePos = pos;
    const Vec2 point = parentGrid->GetPosFromTile(pos) + Vec2(offset);
    node().SetPosition(Vec3(point, Board::GetZ(point.y, point.x) + offset.z));
    // Comes after SetPosition, which has just given the node a depth.
    if (!applyZPosition)
        node().localZ = 0;
}

GridTile* GridObject::GetGridTile() const
{
    return parentGrid ? parentGrid->GetTile(tilePos) : nullptr;
}

void GridObject::Bind(Binder& bind)
{
    bind.Optional("parentGrid", parentGrid);
    bind.Field("offset", offset);
    bind.Field("applyZPosition", applyZPosition);
}

} // namespace ox
