/*
 * Keeps returned units and hands them out again by the id of their record. Return readies a unit,
 * moves it below this node and deactivates it; Rent activates the first match, restores it and
 * takes it off the list.
 */
#include "battle/board/pools/UnitPool.h"

#include "battle/units/GameUnit.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "foundations/common/Collections.h"
#include "foundations/common/DevLog.h"

namespace ox
{

GameUnit* UnitPool::Rent(int unitId)
{
    GameUnit* unit = Find(unitId);
    if (!unit)
        return nullptr;

    unit->SetActive(true);
    unit->ReadyPoolRent();
    std::erase(pool, unit);
    Utility::Log(Format("[UnitPool] Rent (id={0})", unitId));
    return unit;
}

void UnitPool::Return(GameUnit& unit)
{
    // Without a record, nobody could ask for it again.
    if (!activated || !unit.resUnit)
    {
        unit.node().Destroy();
        return;
    }
    // Keeps ReadyPoolReturn from running again on a unit that is already put away.
    if (Utility::Contains(pool, &unit))
        return;

    unit.ReadyPoolReturn();
    unit.node().SetParent(&node());
    unit.SetActive(false);
    pool.emplace_back(&unit);
    Utility::Log(Format("[UnitPool] Return (id={0})", unit.resUnit->id));
}

GameUnit* UnitPool::Find(int unitId) const
{
    // A unit destroyed while kept is skipped. The record needs no test, as Return keeps no unit
    // without one.
    const auto isWanted = [unitId](const Ref<GameUnit>& unit) { return unit && unit->resUnit->id == unitId; };
    return activated ? Utility::Find(pool, isWanted).Get() : nullptr;
}

} // namespace ox
