#pragma once

#include "battle/board/items/ItemUnit.h"

namespace ox
{

/// The bench piece of a tile buff. Its type tells a drop on the field to lay the buff.
class TileBuffUnit : public ItemUnit
{
};

} // namespace ox
