/*
 * Carries one buff from its construction to its removal. Init turns its type and the values of its
 * record into amounts, adds them to the totals in the holder's BuffManager and notes them in a
 * list; Dispose walks that list to take them back. The manager must hold the buff before Init and
 * must have dropped it before Dispose, because both read the manager's list. In between, Update
 * runs down the time and deals the tick damage.
 */
#include "battle/units/buffs/Buff.h"

#include "battle/board/items/Item.h"
#include "battle/board/view/UnitController.h"
#include "battle/units/GameUnit.h"
#include "battle/units/Percent.h"
#include "battle/units/buffs/BuffRule.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceSynergy.h"

namespace ox
{

namespace
{

constexpr float FirstTickSeconds = 0.2f;
/// Ticks come this much early, so that the last one falls within the buff's time.
constexpr float TickLeadSeconds = 0.01f;

// Most records need no flag and leave the text empty, and a unit may have no controller; both
// cases do nothing.
void SetAnimatorBool(GameUnit& unit, const std::string& flag, bool value)
{
    if (!flag.empty() && unit.controller)
        unit.controller->animator->SetBool(flag, value);
}

} // namespace

Buff::Buff(GameUnit& unit, Data data, GameUnit* from)
    : unit(unit), from((from ? *from : unit).ThisLife()), type(std::move(data.type)), value(data.value),
      value2(data.value2), time(data.time), overlap(data.overlap), icon(data.icon), effect(std::move(data.effect))
{
}

// Only the address of the source is kept, so it must outlive the buff. For an item the shared
// pointer in the buff sees to that.
Buff::Buff(GameUnit& unit, std::string type, const IResourceValue& source, GameUnit* from)
    : Buff(unit, {.type = std::move(type), .overlap = true}, from)
{
    infinite = true;
    _source = &source;
}

Buff::Buff(GameUnit& unit, std::shared_ptr<Item> item, float valueRatio, std::string type)
    : Buff(unit, std::move(type), *item)
{
    // The picture is read before the pointer is moved into the member, after which the parameter
    // is empty.
    icon = item->resItem->iconSprite();
    showIcon = true;
    this->item = std::move(item);
    _valueRatio = valueRatio;
}

Buff::Buff(GameUnit& unit, const ResourceSkill& resSkill, std::string type, GameUnit* from)
    : Buff(unit, std::move(type), resSkill, from)
{
    this->resSkill = &resSkill;
    // A negative time means no end. A time of 0 is a real one: the manager drops such a buff at
    // its next update.
    time = resSkill.time;
    infinite = time < 0;
    overlap = resSkill.maxBuffOverlap > 1;
}

Buff::Buff(GameUnit& unit, const ResourceSynergy& resSynergy) : Buff(unit, BuffType::Synergy, resSynergy) {}

Buff::Buff(GameUnit& unit, const ResourceUnit::Potential& potential) : Buff(unit, BuffType::Potential, potential) {}

// A buff built from Data has no source, so ApplyValues and ApplySwitches find nothing to do for
// it.
bool Buff::HasValue(std::string_view key) const
{
    return _source && _source->HasValue(key);
}

int Buff::GetValueInt(std::string_view key) const
{
    return _source ? _source->GetValueInt(key, 0) : 0;
}

float Buff::GetValueFloat(std::string_view key) const
{
    return _source ? _source->GetValueFloat(key, 0) : 0;
}

std::string Buff::GetValueText(std::string_view key) const
{
    return _source ? _source->GetValueText(key) : "";
}

void Buff::Init()
{
    ApplyFixedEffect();
    ApplyValues();
    ApplySwitches();
}

void Buff::ApplyFixedEffect()
{
    if (type == BuffType::TickDamage)
        StartTicking(static_cast<float>(value2));
    // A slow is given as a positive number: 30 becomes -30 and adds -0.3, which takes a
    // moveSpeedPer of 1 to 0.7. The loop goes on after a match because a type can have several
    // rules.
    const int gain = type == BuffType::Slow ? -value : value;
    for (const BuffRule& rule : BuffRule::ForTypes())
        if (rule.key == type)
            Apply(rule, rule.share ? double{Percent(gain)} : gain);
}

void Buff::ApplyValues()
{
    // Read once before the loop, so that the rules of this buff work with the same figure,
    // whatever the earlier ones have changed on the holder.
    const int magic = type == BuffType::Skill ? unit.GetMAtk(true) : 0;
    for (const BuffRule& rule : BuffRule::ForValues())
    {
        if (!HasValue(rule.key))
            continue;
        const double amount = AmountOf(rule, rule.addsMagic ? magic : 0);
        // In a buff skill, "MAtkPer" is how the skill scales, and no bonus.
        const bool isBuffSkill = resSkill && resSkill->atkType == ResourceSkill::AtkType::Buff;
        if (rule.key != "MAtkPer" || (amount > 0 && !isBuffSkill))
            Apply(rule, amount);
    }
}

// The ratio scales the raw value, and magic is added unscaled. With a ratio of 1.5, a raw 25
// rounds down to 37; with 0.5, a raw 1 rounds up to 1. As a percentage, a raw 20 with a magic of
// 30 gives 0.2 + 0.3 = 0.5.
double Buff::AmountOf(const BuffRule& rule, int magic) const
{
    const int raw = GetValueInt(rule.key);
    if (rule.reading == BuffRule::Reading::RoundedDown)
        return ToInt(_valueRatio * raw) + magic;
    if (rule.reading == BuffRule::Reading::RoundedUp)
        return CeilToInt(_valueRatio * raw);

    float share = _valueRatio * Percent(raw) + Percent(magic);
    // The sum covers this buff too, since it is already in the manager's list. The result is
    // stored with the buff, so bonuses that come or go later do not alter it.
    if (rule.key == "AtkSpeedPer" && type == BuffType::Skill)
        share += Percent(unit.buffManager->GetValueIntSum("AddSkillAtkSpeedPer"));
    return share;
}

void Buff::ApplySwitches()
{
    _animatorBool = GetValueText("AnimatorBool");
    SetAnimatorBool(unit, _animatorBool, true);
    if (HasValue("TickDamagePer"))
    {
        StartTicking(GetValueFloat("TickTime"));
        // The damage of a tick is fixed here, from what the causer deals now; later changes to the
        // causer do not reach it.
        value = from->GetDamage(GetValueFloat("TickDamagePer") / 100, false).value;
    }
    _changedAttackSkill = HasValue("ChangeAttackSkill");
    if (_changedAttackSkill)
        unit.buffManager->attackSkill = GetValueInt("ChangeAttackSkill");
}

void Buff::Apply(const BuffRule& rule, double amount)
{
    BuffTotals& totals = *unit.buffManager;
    if (rule.share)
        totals.*rule.share += static_cast<float>(amount);
    else
        totals.*rule.whole += ToInt(amount);
    // The pointer stays good because the rules lie in static tables. The total is changed before
    // Notify, so that a follow-up which reads it sees the new figure.
    _values.push_back({&rule, amount});
    rule.Notify(unit, amount);
}

void Buff::Dispose()
{
    if (resSkill)
        for (const VisualEffect& mark : resSkill->GetEffects("Target"))
            if (mark.isLoop)
                unit.RemoveEffect(mark.prefab);

    while (!_values.empty())
    {
        // A copy, taken out before Revert, because Revert sums up what is still in the list and
        // must not count this amount again.
        const Applied oldest = _values.front();
        _values.erase(_values.begin());
        Revert(oldest);
    }
    SetAnimatorBool(unit, _animatorBool, false);
    if (_changedAttackSkill)
        unit.buffManager->attackSkill = -1;
}

/// A share is summed anew from what remains: subtracting it would leave a rounding error behind.
void Buff::Revert(const Applied& applied)
{
    const BuffRule& rule = *applied.rule;
    BuffManager& manager = *unit.buffManager;
    if (rule.share)
    {
        // The sum starts from the default, which is 1 for moveSpeedPer and gainManaPer. With slows
        // of 30 and 20 held, reverting the first gives 1 - 0.2 = 0.8.
        float total = BuffTotals().*rule.share;
        for (const auto& held : manager.units)
            total = held->AddShares(total, rule);
        manager.*rule.share = AddShares(total, rule);
    }
    else
    {
        manager.*rule.whole -= ToInt(applied.amount);
    }
    rule.Notify(unit, -applied.amount);
}

/// Adds what this buff contributes to the total that the rule changes.
float Buff::AddShares(float total, const BuffRule& rule) const
{
    // Compared by the total and not by the key, since several rules feed the same one, such as
    // "AtkPer" and "AllStat".
    for (const Applied& applied : _values)
        if (applied.rule->share == rule.share)
            total += static_cast<float>(applied.amount);
    return total;
}

/// The wait that the first tick skips comes off the buff's time.
void Buff::StartTicking(float interval)
{
    // With an interval of 1 and a time of 5, the interval becomes 0.99, the gathered time 0.79 and
    // the time left 4.21. Ticks then fall due at about 0.2, 1.19, 2.18, 3.17 and 4.16 seconds:
    // five, the last just before the end.
    _tickInterval = interval - TickLeadSeconds;
    _tick = _tickInterval - FirstTickSeconds;
    time -= _tick;
}

void Buff::Update()
{
    time -= Time::deltaTime();
    if (_tickInterval <= 0)
        return;
    _tick += Time::deltaTime();
    if (_tick < _tickInterval)
        return;
    // Subtracting keeps the surplus for the next tick. One call deals at most one tick, so a long
    // frame is caught up over the following ones.
    _tick -= _tickInterval;
    // This comes last because the damage may kill the holder and so dispose of this buff.
    unit.Damaged({.value = value, .sound = "se_item_fire", .type = DamageInfo::Type::TickDamage}, from);
}

} // namespace ox
