#pragma once

namespace ox
{

/// A building that the player owns.
struct BuildingData
{
    int buildingId = 0;
    int level = 0;
};

} // namespace ox
