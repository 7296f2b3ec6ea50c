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
    const ResourceItem* resItem = nullptr;
    /// At how many more stage starts it acts.
    int remainStage = 0;
};

} // namespace ox
