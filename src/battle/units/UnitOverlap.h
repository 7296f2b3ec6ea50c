#pragma once

#include "battle/units/GameUnit.h"

namespace ox
{

/// Switches the collider on, and gives the units of other teams among the first ten colliders that it touches.
UnitList FindOpponentsTouching(Collider& collider, Team team);

} // namespace ox
