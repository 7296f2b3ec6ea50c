/*
 * Holds the tables that tell which total a buff changes, how its number is read and what the
 * holder must do afterwards. One table is searched by the value keys of a record, the other by the
 * type of a buff with a fixed effect. Buff walks them to apply its amounts and calls Notify after
 * each change, also when it takes an amount back.
 */
#include "battle/units/buffs/BuffRule.h"

#include "battle/units/GameUnit.h"
#include "battle/units/Percent.h"

#include <array>

namespace ox
{

namespace
{

using FollowUp = BuffRule::FollowUp;
using Totals = BuffTotals;

// These helpers set either whole or share and leave the other null. Buff tests share to tell which
// total to change, so a rule must have exactly one.
constexpr BuffRule Flat(std::string_view key, int Totals::*total, FollowUp followUp = FollowUp::None)
{
    return {.key = key, .reading = BuffRule::Reading::RoundedDown, .whole = total, .followUp = followUp};
}

/// Even half of one counts as one.
constexpr BuffRule Count(std::string_view key, int Totals::*total, FollowUp followUp = FollowUp::None)
{
    return {.key = key, .reading = BuffRule::Reading::RoundedUp, .whole = total, .followUp = followUp};
}

constexpr BuffRule Share(std::string_view key, float Totals::*total, FollowUp followUp = FollowUp::None)
{
    return {.key = key, .reading = BuffRule::Reading::Percentage, .share = total, .followUp = followUp};
}

// Marks a rule whose amount grows with the holder's magic attack when the buff is of the type
// "Skill". A Count rule would ignore the mark, as rounding up adds no magic.
constexpr BuffRule WithMagic(BuffRule rule)
{
    rule.addsMagic = true;
    return rule;
}

// A buff applies its values in this order, whatever the order in its record. The hit point rows
// stand before "ShieldPer", whose follow-up reads maxHp, so the holder has been told of the new
// hit points first. Pairs such as "Atk" and "AddAtk" feed the same total, with and without magic.
constexpr std::array ValueRules{
    WithMagic(Flat("Atk", &Totals::atk)),
    Flat("AddAtk", &Totals::atk),
    WithMagic(Share("AtkPer", &Totals::atkPer)),
    Count("BuffAtkCount", &Totals::atkCount),
    WithMagic(Flat("MAtk", &Totals::matk)),
    WithMagic(Share("MAtkPer", &Totals::matkPer)),
    Share("AddMAtkPer", &Totals::matkPer),
    WithMagic(Flat("Hp", &Totals::hp, FollowUp::Hp)),
    WithMagic(Flat("BaseHp", &Totals::baseHp, FollowUp::Hp)),
    WithMagic(Share("HpPer", &Totals::hpPer, FollowUp::Hp)),
    WithMagic(Share("ManaPer", &Totals::manaPer, FollowUp::Mana)),
    Share("GainManaPer", &Totals::gainManaPer),
    WithMagic(Share("AtkSpeedPer", &Totals::attackSpeedPer, FollowUp::AttackSpeed)),
    Share("AddAtkSpeedPer", &Totals::attackSpeedPer, FollowUp::AttackSpeed),
    WithMagic(Flat("Shield", &Totals::shield, FollowUp::Shield)),
    Flat("AddShield", &Totals::shield, FollowUp::Shield),
    WithMagic(Share("ShieldPer", &Totals::shieldPer, FollowUp::ShieldShare)),
    Count("Range", &Totals::range, FollowUp::Range),
    Share("Drain", &Totals::drain),
    Share("SkillDrain", &Totals::skillDrain),
};

// A type may have several rows, and all of them apply: an "AllStat" of 20 adds 0.2 to each of four
// totals. These rows use the buff's own value, so the ratio and magic play no part.
constexpr std::array TypeRules{
    Share(BuffType::Slow, &Totals::attackSpeedPer),
    Share(BuffType::Slow, &Totals::moveSpeedPer, FollowUp::MoveSpeed),
    Share(BuffType::HitAtkSpeedPerDebuff, &Totals::attackSpeedPer, FollowUp::AttackSpeed),
    Flat(BuffType::Atk, &Totals::atk),
    Share(BuffType::AllStat, &Totals::hpPer),
    Share(BuffType::AllStat, &Totals::atkPer),
    Share(BuffType::AllStat, &Totals::matkPer),
    Share(BuffType::AllStat, &Totals::attackSpeedPer),
};

} // namespace

// The span looks into a constant table that lasts as long as the program, which lets a buff keep
// pointers to its rules.
std::span<const BuffRule> BuffRule::ForValues()
{
    return ValueRules;
}

std::span<const BuffRule> BuffRule::ForTypes()
{
    return TypeRules;
}

// The amount is negative when a buff is reverted. Mana and shield pass it on as a change, while
// the Update calls take no amount.
void BuffRule::Notify(GameUnit& holder, double amount) const
{
    switch (followUp)
    {
    case FollowUp::None:
        return;
    case FollowUp::Hp:
        return holder.UpdateHp();
    case FollowUp::Mana:
        return holder.AddManaPer(static_cast<float>(amount), false);
    case FollowUp::AttackSpeed:
        return holder.UpdateAttackSpeed();
    case FollowUp::MoveSpeed:
        return holder.UpdateMoveSpeed();
    case FollowUp::Shield:
        return holder.AddShield(ToInt(amount), false);
    case FollowUp::ShieldShare:
        // Turns the share into points: 0.25 of a maxHp of 810 is 202.5, which rounds to the even
        // 202.
        return holder.AddShield(ShareOf(static_cast<float>(amount), holder.maxHp), false);
    case FollowUp::Range:
        return holder.UpdateRange();
    }
}

} // namespace ox
