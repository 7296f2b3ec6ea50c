/*
 * Turns what a unit carries into standing effects. Options of its items are summed or looked up by
 * key, and the tick spends the sums on burning neighbours, healing and shielding. A passive skill
 * with an in-range trigger works as an aura: `_nearBuffTargets` remembers who got the buff from
 * this unit, so that it is given once and taken back when they leave the range. Buffs that come
 * and go are mirrored as icons in the panel and as looping effects on the unit.
 */
#include "battle/units/GameUnit.h"

#include "battle/board/Board.h"
#include "battle/units/Percent.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/buffs/BuffPanel.h"
#include "foundations/common/Collections.h"
#include "foundations/common/WorkTimer.h"

#include <algorithm>

namespace ox
{

namespace
{

constexpr const char* BurningEffect = "Item_004";
constexpr const char* SlowedEffect = "Item_008";
// Covers the unit's own cell and the eight around it: an offset of (1, -1) is inside, (2, 0) is
// not.
constexpr RangeInfo AdjacentCells{.type = RangeInfo::RangeType::Rect, .x = 1, .y = 1};

bool IsOfKind(const Buff& buff, std::string_view kind)
{
    // A type counts when it merely contains the kind, so one buff can match several kinds.
    return buff.type.find(kind) != std::string::npos;
}

} // namespace

int GameUnit::GetItemValueIntSum(std::string_view key) const
{
    // A unit without items yields 0, which the tick reads as not having the effect.
    int sum = 0;
    for (const auto& item : items)
        sum += item->GetValueInt(key, 0);
    return sum;
}

float GameUnit::GetItemValueFloatSum(std::string_view key) const
{
    float sum = 0;
    for (const auto& item : items)
        sum += item->GetValueFloat(key, 0);
    return sum;
}

bool GameUnit::GetItemValueBool(std::string_view key) const
{
    return std::ranges::any_of(items, [key](const auto& item) { return item->GetValueBool(key); });
}

// Asks whether the key is there at all, whatever its value, whereas GetItemValueBool goes by the
// value.
bool GameUnit::HasItemEffect(std::string_view key) const
{
    return std::ranges::any_of(items, [key](const auto& item) { return item->HasValue(key); });
}

// Lists the matching options one by one, several of one item included, in the order of the items.
// Use it where a sum would lose the single values.
std::vector<int> GameUnit::GetItemValuesInt(std::string_view key) const
{
    std::vector<int> values;
    for (const auto& item : items)
        for (const Item::Option& option : item->options)
            if (option.key == key)
                values.push_back(option.GetValueInt(key));
    return values;
}

/// A timer that is stopped in the pass in which it is due still fires, and so may find the unit restored already.
void GameUnit::HandleTick()
{
    if (!live || !Board::Instance->isStageStarted())
        return;
    if (const int burn = GetItemValueIntSum("NearAttackByMaxHpPer"); burn > 0)
        BurnNeighbours(Percent(burn));
    // What it burned may have struck back.
    if (!live)
        return;
    // The shares of all items are added up first, so they make one heal and show one number.
    if (const int heal = GetItemValueIntSum("AutoHealPer"); heal > 0)
        HealPer(Percent(heal));
    // Adds to the shield that is left, and nothing here caps it, so it grows from tick to tick
    // until it is used up.
    if (const int mend = GetItemValueIntSum("AutoShieldHealPer"); mend > 0)
        AddShield(ShareOf(Percent(mend), maxHp), true);
}

void GameUnit::BurnNeighbours(float shareOfMaxHp)
{
    // A list of its own, so the hits below may change the board's lists without disturbing the
    // loop.
    UnitList neighbours = GetLivingOpponents();
    std::erase_if(neighbours, [this](const auto& unit) { return !CheckRange(tilePos, unit->tilePos, AdjacentCells); });
    for (const Ref<GameUnit>& neighbour : neighbours)
    {
        // The damage is a share of this unit's maximum, not of the neighbour's. Each neighbour
        // gets a hit with an id of its own.
        DamageInfo hit{.id = DamageInfo::NextId(),
                       .value = ShareOf(shareOfMaxHp, maxHp),
                       .sound = "se_item_fire",
                       .type = DamageInfo::Type::NearAttack};
        hit.SetOnlyEffect({.prefab = "Item_007b", .zLevel = VisualEffect::ZLevel::Over});
        if (neighbour)
            neighbour->Damaged(hit, this);
    }
}

bool GameUnit::HasAura() const
{
    return resSkill && resSkill->type == ResourceSkill::Type::Passive &&
           resSkill->passiveTrigger == ResourceSkill::PassiveTrigger::InRange;
}

void GameUnit::UpdateNearBuff()
{
    // Like the tick, a check that is due as the field is tidied would hand its buff on to the next stage.
    if (!live || !HasAura() || !Board::Instance->isStageStarted())
        return;
    // The raw offset serves as facing, since line and wedge shapes read no more than its signs and
    // zeros. A unit at (0, 3) is judged along y. One at (2, 1) has no zero axis, so those two
    // shapes miss it.
    const auto isReached = [this](const Ref<GameUnit>& unit) {
        return IsAlive(unit) && CheckRange(tilePos, unit->tilePos, skillRange(), unit->tilePos - tilePos);
    };

    // The buff must be taken back while the list still names those who left. The erase below then
    // forgets them, and a unit that returns gets the buff anew.
    for (const Ref<GameUnit>& holder : _nearBuffTargets)
        if (holder && !isReached(holder))
            holder->buffManager->RemoveSkill(resSkill->id);
    std::erase_if(_nearBuffTargets, std::not_fn(isReached));

    for (const Ref<GameUnit>& unit : GetSearchTargets(*resSkill))
    {
        // Skipping those already listed keeps a repeated check from stacking the buff, also when
        // the search lists a unit twice.
        if (!isReached(unit) || Utility::Contains(_nearBuffTargets, unit))
            continue;
        unit->buffManager->Add(Buff(*unit, *resSkill));
        _nearBuffTargets.push_back(unit);
    }
}

/// Those that hold its buff keep it.
void GameUnit::StopNearBuff()
{
    WorkTimer::Stop(this, AuraTimer);
    _nearBuffTargets.clear();
}

void GameUnit::OnBuffAdded(const Buff& buff)
{
    if (buff.showIcon)
        buffPanel->AddBuff(_team, buff);
    if (IsOfKind(buff, BuffType::TickDamage))
        ShowLoopEffect(BurningEffect, Vec3(0));
    if (IsOfKind(buff, BuffType::HitAtkSpeedPerDebuff))
        ShowLoopEffect(SlowedEffect, ChestOffset());
}

// Makes the same tests as OnBuffAdded, so a new effect there needs its counterpart here.
void GameUnit::OnBuffRemoved(const Buff& buff)
{
    if (buff.showIcon)
        buffPanel->RemoveBuff(buff.icon);
    if (IsOfKind(buff, BuffType::TickDamage))
        RemoveEffect(BurningEffect);
    if (IsOfKind(buff, BuffType::HitAtkSpeedPerDebuff))
        RemoveEffect(SlowedEffect);
}

} // namespace ox
