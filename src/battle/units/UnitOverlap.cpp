/*
 * Turns what one collider overlaps into a list of opposing units, looking upwards from the touched
 * colliders for their GameUnit.
 */
#include "battle/units/UnitOverlap.h"

#include "engine/scene/Collider.h"
#include "engine/scene/Node.h"
#include "foundations/common/Collections.h"

#include <algorithm>

namespace ox
{

UnitList FindOpponentsTouching(Collider& collider, Team team)
{
    constexpr std::size_t MaxContacts = 10;
    collider.SetEnabled(true);
    std::vector<Collider*> touched = Collider::Overlapping(collider.bounds());
    // The collider itself goes before the cut to ten, so that it takes up none of those places.
    std::erase(touched, &collider);
    touched.resize(std::min(touched.size(), MaxContacts));

    UnitList opponents;
    for (const Collider* other : touched)
    {
        GameUnit* unit = other->node().GetInParent<GameUnit>();
        // A unit touched through several colliders is listed once.
        if (unit && unit->team() != team && !Utility::Contains(opponents, unit))
            opponents.push_back(unit);
    }
    return opponents;
}

} // namespace ox
