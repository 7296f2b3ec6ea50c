#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace ox
{

class ResourceItem;

/// A tile buff that lies on the field.
struct TileBuffInfo
{
    std::vector<Vec2Int> positions;
    /// The item whose values it gives to the units on those cells.
    const ResourceItem* resItem = nullptr;
    int remainStage = 0;
};

} // namespace ox
