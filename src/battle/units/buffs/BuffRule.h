#pragma once

#include "battle/units/buffs/BuffManager.h"

#include <span>

namespace ox
{

/// How one value of a buff changes one of its holder's totals.
struct BuffRule
{
    /// How the value, scaled by the buff's ratio, becomes the amount.
    enum class Reading
    {
        RoundedDown,
        RoundedUp,
        Percentage,
    };

    /// What the holder must recompute afterwards.
    enum class FollowUp
    {
        None,
        Hp,
        Mana,
        AttackSpeed,
        MoveSpeed,
        Shield,
        ShieldShare,
        Range,
    };

    /// The value's key; for a buff without a record, its type.
    std::string_view key;
    Reading reading;
    /// The total: `share` for a percentage, else `whole`.
    int BuffTotals::*whole = nullptr;
    float BuffTotals::*share = nullptr;
    FollowUp followUp = FollowUp::None;
    /// A skill's buff adds its holder's magic attack to the value.
    bool addsMagic = false;

    /// The rules for the values of an item or record, and those for buffs without one, in the order they apply.
    static std::span<const BuffRule> ForValues();
    static std::span<const BuffRule> ForTypes();

    /// Tells the holder that its total has changed by `amount`.
    void Notify(GameUnit& holder, double amount) const;
};

} // namespace ox
