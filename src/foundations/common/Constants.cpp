/*
 * Answers level and price questions from the tables in the header, with levels counted from 1 and
 * building points from 0.
 */
#include "foundations/common/Constants.h"

#include "engine/core/Numbers.h"
#include "engine/platform/BuildSettings.h"

#include <span>

namespace ox::Constants
{
namespace
{

/// A level beyond either end of the table reads the entry at that end.
int EntryForLevel(std::span<const int> table, int level)
{
    // Clamping comes before the subtraction, so level 0 reads index 0, and level 12 in a table of
    // 11 reads index 10.
    return table[Clamp(level, 1, static_cast<int>(table.size())) - 1];
}

} // namespace

bool DEVELOPMENT_MODE()
{
    return BuildSettings::GetBool("developmentMode");
}

int GetNextPlayerExp(int level)
{
    return EntryForLevel(PlayerNeedExp, level);
}

int GetNextUnitExp(int level)
{
    // The cap is tested first because the table has an entry there too: level 9 reads 1000, level
    // 10 is unreachable.
    return level < UnitMaxLv ? GetUnitNeedExp(level) : UnreachableExp;
}

int GetUnitNeedExp(int level)
{
    return EntryForLevel(UnitNeedExp, level);
}

int GetUnitLvUpCost(int level)
{
    return EntryForLevel(UnitLvUpCost, level);
}

int GetBuildingPointCost(int curPoint)
{
    return curPoint >= 0 && curPoint < PlayerMaxLv ? BuildingPointCost[curPoint] : 0;
}

} // namespace ox::Constants
