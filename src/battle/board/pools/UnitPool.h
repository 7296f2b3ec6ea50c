#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace ox
{

class GameUnit;

/// Keeps units that have left the board, for the next one of the same kind.
class UnitPool : public Component
{
public:
    /// Off: nothing is handed out, and what comes back is destroyed.
    static inline bool activated = true;

    /// In the order they came back.
    std::vector<Ref<GameUnit>> pool;

    bool CanRent(int unitId) const { return Find(unitId) != nullptr; }
    /// Active and restored, but still to be initialised. Null when none is kept.
    GameUnit* Rent(int unitId);
    /// A unit that is kept already is ignored.
    void Return(GameUnit& unit);

private:
    GameUnit* Find(int unitId) const;
};

} // namespace ox
