#pragma once

#include "foundations/common/Constants.h"
#include "foundations/data/VisualEffect.h"

#include <optional>
#include <string>
#include <vector>

namespace ox
{

using Constants::Team;

/// One hit, heal, shield or gain of mana.
struct DamageInfo
{
    enum class Type
    {
        Normal,
        Skill,
        Heal,
        Drain,
        Shield,
        ManaHeal,
        Reflect,
        Bolt,
        ShadowAttack,
        NearAttack,
        TickDamage,
    };

    static inline int UniqueIdCounter = 1;
    static int NextId() { return UniqueIdCounter++; }

    /// Shared by the hits of one attack or cast, whose numbers then stack.
    int id = 0;
    int value = 0;
    /// Only changes the looks.
    bool critical = false;
    bool miss = false;
    bool block = false;
    std::string sound;
    /// The ordinary hit sound plays after `sound`.
    bool playDefultHeat = false;
    /// The damage to a breakable object.
    int objectValue = 0;
    /// Seconds.
    float stunTime = 0;
    Type type = Type::Normal;
    /// Shown on the receiver. Without a list it shows the ordinary impact; with an empty one, nothing.
    std::optional<std::vector<VisualEffect>> effects;
    /// Shown too when the receiver was aimed at and not merely splashed, which `splashRoot` tells.
    std::vector<VisualEffect> splashRootEffects;
    bool splashRoot = false;
    /// The sender's.
    Team team = Team::None;
    float effectSizeRatio = 0;
    Vec2 effectDir{0};

    void SetOnlyEffect(const VisualEffect& effect) { effects = std::vector{effect}; }
};

} // namespace ox
