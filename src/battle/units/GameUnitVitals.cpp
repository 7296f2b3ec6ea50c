/*
 * Keeps hit points, shield and mana within their bounds and in step with what is shown. SetHp,
 * SetShield and SetMana store a value and refresh the unit's gauge and, for the final boss, the
 * bars of the hud. The other methods work out an amount, go through these setters and show a
 * number where one is due. Writing the fields directly would leave the bars behind.
 */
#include "battle/units/GameUnit.h"

#include "battle/board/Board.h"
#include "battle/units/Percent.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/hits/DamageShooter.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/Gauge.h"

#include <algorithm>

namespace ox
{

namespace
{

constexpr Color ManaColor{0, 0.73f, 1};
constexpr Color FullManaColor{0.5f, 0.87f, 1};
constexpr const char* SuperShieldEffect = "Item_001a";
constexpr const char* SuperShieldHitEffect = "Item_001b";

} // namespace

void GameUnit::SetHp(int value, bool gaugeForce)
{
    // Reaching 0 changes the number and the bars; nothing here ends the unit's life.
    hp = Clamp(value, 0, maxHp);
    ShowHp(gaugeForce);
}

void GameUnit::ShowHp(bool force)
{
    hpGauge->SetValue(hp, force);
    if (finalBoss())
        Board::Instance->hud().GetBossHpBar().SetValue(hp, force);
}

void GameUnit::ShowNumber(DamageInfo::Type type, int value)
{
    DamageShooter::Instance->Shoot(pos() + Vec2(0, height()), {.value = value, .type = type}, _team == Team::Enemy);
}

void GameUnit::Heal(int amount)
{
    // The stage's ratio scales the heal, and a negative result counts as 0. The number shown below
    // is this amount, even where part of it finds no room.
    const int healed = std::max(0, ShareOf(Board::Instance->stageHealRatio(), amount));
    if (healed > 0 && hp < maxHp)
        ShowEffect("Skill_Healup");
    SetHp(hp + healed, true);
    ShowNumber(DamageInfo::Type::Heal, healed);
}

void GameUnit::HealPer(float share)
{
    Heal(ShareOf(share, maxHp));
}

void GameUnit::Drain(int amount)
{
    // Cut to the room that is left and not scaled by the stage: at 95 of 100, draining 20 heals
    // and shows 5.
    const int healed = std::min(amount, maxHp - hp);
    SetHp(hp + healed, true);
    if (healed > 0)
        ShowNumber(DamageInfo::Type::Drain, healed);
}

void GameUnit::SetShield(int value)
{
    shield = std::max(value, 0);
    hpGauge->SetShieldValue(shield);
    if (finalBoss())
        Board::Instance->hud().GetBossHpBar().SetShieldValue(shield);
}

void GameUnit::AddShield(int value, bool showEffect)
{
    // A negative value takes shield away: 30 with -50 ends at 0, and the number shown is 0 as
    // well.
    SetShield(shield + value);
    if (showEffect)
        ShowNumber(DamageInfo::Type::Shield, std::max(value, 0));
}

void GameUnit::SetSuperShield(int count, bool hit)
{
    _superShield = count;
    if (hit)
        ShowEffect(SuperShieldHitEffect, ChestOffset());
    // The looping effect stands for charges left, so the last one to go removes it.
    count > 0 ? ShowLoopEffect(SuperShieldEffect, ChestOffset()) : RemoveEffect(SuperShieldEffect);
}

void GameUnit::ReloadSuperShield()
{
    // Replaces the count instead of adding to it, so charges already used come back.
    SetSuperShield(BuildingBonus("SuperShield") + GetItemValueIntSum("SuperShield"), false);
}

void GameUnit::SetMana(int value)
{
    mana = Clamp(value, 0, maxMana);
    // Compared after the clamp, so mana beyond the maximum counts as full too.
    const bool isFull = mana == maxMana;
    manaGauge->SetValue(mana);
    for (const Ref<Image>& fill : {manaGauge->gauge, manaGauge->directGauge})
        if (fill)
            fill->color = isFull ? FullManaColor : ManaColor;

    if (!finalBoss())
        return;
    Gauge& bossBar = Board::Instance->hud().GetBossManaBar();
    bossBar.SetValue(mana);
    // Not every bar need have this part, hence the test; 1 selects the full look and 0 the other.
    if (auto* look = bossBar.node().Get<ConditionalRoot>())
        look->SetValue(isFull ? 1 : 0);
}

void GameUnit::ResetMana(bool withBase)
{
    // Mana is set anew rather than reduced, so what was left over is lost except for the share
    // that buffs grant.
    int value = ShareOf(buffManager->manaPer, maxMana);
    if (withBase)
        value += resUnit->baseMana + RoundToInt(Percent(maxMana * BuildingBonus("BaseMana"))) +
                 buffManager->GetValueIntSum("AddBaseMana");
    // The cast that gives a permanent buff its last stack leaves the bar empty: there is nothing more to cast.
    const bool isLastStack = resSkill && resSkill->time < 0 && IsSelfBuffAtLimit(*resSkill, 1);
    SetMana(isLastStack ? 0 : value);
}

void GameUnit::AddMana(int amount, bool force)
{
    // Besides refusing passive skills, this makes sure that there is a skill, which the two checks
    // below take for granted.
    if (amount <= 0 || !resSkill || resSkill->type == ResourceSkill::Type::Passive)
        return;
    // Force gets past the lock, but not past a buff at its limit. `gainManaPer` is the whole
    // factor, so 1 leaves the amount unchanged.
    if ((force || !IsManaLocked()) && !IsSelfBuffAtLimit(*resSkill))
        SetMana(mana + ShareOf(buffManager->gainManaPer, amount));
}

/// While its skill is still at work: being cast, standing in for its attack, or alive as a summon.
bool GameUnit::IsManaLocked() const
{
    // Expects a skill to be set; AddMana has checked that.
    const bool hasSummon = resSkill->atkType == ResourceSkill::AtkType::Summon && hasSummonedUnit();
    // A skill is locked unless its record turns "ManaLock" off.
    return (_isSkillAttacking || buffManager->attackSkill > 0 || hasSummon) && resSkill->GetValueBool("ManaLock", true);
}

void GameUnit::AddManaPer(float share, bool force)
{
    // Goes through AddMana, so the share is still subject to the lock and scaled by the gain.
    AddMana(ShareOf(share, maxMana), force);
}

void GameUnit::ManaHeal(int amount, bool force)
{
    AddMana(amount, force);
    // Shows the amount asked for, before the gain factor and the maximum come in.
    ShowNumber(DamageInfo::Type::ManaHeal, std::max(amount, 0));
}

} // namespace ox
