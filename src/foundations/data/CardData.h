#pragma once

namespace ox
{

/// A hero card that the player owns.
struct CardData
{
    CardData() = default;
    CardData(int unitId, int level, int exp) : unitId(unitId), level(level), exp(exp) {}

    int unitId = -1;
    /// From 1 to `Constants::UnitMaxLv`.
    int level = 1;
    /// Collected towards the next level.
    int exp = 0;
};

} // namespace ox
