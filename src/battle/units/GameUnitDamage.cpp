/*
 * Takes a hit through a unit's defences, wounds it, and lets both sides react. Damaged is the
 * entry: it adjusts its own copy of the hit, passes it to Suffer for shield, hit points and mana,
 * and then calls the attacker's HandleHitUnit for drain, stun, bolt and debuffs. The path is
 * re-entrant, because Reflect and ReleaseBolt call Damaged on other units before the first call
 * has ended. The hit types keep these chains finite, so a new type needs a decision in Suffer,
 * HandleHitUnit and CountDamageDealt.
 */
#include "battle/units/GameUnit.h"

#include "battle/board/Board.h"
#include "battle/board/view/UnitController.h"
#include "battle/units/Percent.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/hits/Damage.h"
#include "battle/units/hits/DamageShooter.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "foundations/common/Colors.h"

#include <algorithm>
#include <cstdint>

namespace ox
{

namespace
{

using Kind = DamageInfo::Type;

constexpr const char* OrdinaryHitSound = "se_unit_damaged";
constexpr float HurtTintSeconds = 0.15f;
constexpr float HurtFadeSeconds = 0.2f;
/// For each whole percent of its hit points that a unit loses.
constexpr float ManaPerPercentLost = 0.5f;
constexpr float ItemStunSeconds = 1;
constexpr float DebuffSeconds = 3;
constexpr int BurnTickSeconds = 1;
// From the victim's chest.
constexpr Vec3 ExecutionMarkOffset{0, 35, 0};
constexpr Vec3 BountyMarkOffset{0, 45, -10};

} // namespace

/// Defences apply in a fixed order. A hit that is blocked or misses does no harm, but is shown and reacted to.
void GameUnit::Damaged(DamageInfo hit, Ref<GameUnit> from)
{
    if (!Board::Instance->isStageStarted() || !live || _dying || (from && from->isStunning()))
        return;

    SpendSuperShield(hit);
    // The result may be negative here. Execute comes afterwards, so that armour can't reduce the
    // fatal value it sets.
    hit.value = AfterDefence(hit.value);
    if (from)
        Execute(hit, *from);
    // Armour of 25 against a hit of 10 leaves -15, which becomes 0. Unclamped, Suffer would absorb
    // -15 and so add 15 to a shield.
    hit.value = std::max(hit.value, 0);
    if (!hit.miss && !hit.block)
        Suffer(hit, from);

    ShowHitNumber(hit);
    if (from)
        from->HandleHitUnit(*this, hit);
    ShowHitEffects(hit, from);
    TriggerHitPassive(from);
    Audio::Play(hit.sound);
    if (!hit.sound.empty() && hit.playDefultHeat)
        Audio::Play(OrdinaryHitSound);
}

void GameUnit::SpendSuperShield(DamageInfo& hit)
{
    if (_superShield <= 0)
        return;
    SetSuperShield(_superShield - 1, true);
    hit.block = true;
    hit.sound = "se_item_super_shield";
}

/// Armour counts once: the sum over its buffs already holds what its items give, which a second sum would double.
int GameUnit::AfterDefence(int value) const
{
    // The percentage comes off before the flat armour: with 20 percent and 15 armour, a hit of 100
    // falls to 80 and then to 65. The other order would give 68.
    if (const int reduction = BuildingBonus("DefPer"); reduction > 0)
        value = ShareOf(1 - Percent(reduction), value);
    return value - buffManager->GetValueIntSum("Def");
}

/// An item makes any hit fatal to a unit that is weak enough, and no boss.
void GameUnit::Execute(DamageInfo& hit, const GameUnit& from)
{
    const int threshold = from.GetItemValueIntSum("ExecutionPer");
    // The threshold itself is excluded: at 10, a unit with 9 percent of its hit points left is
    // executed, one with exactly 10 percent is not.
    if (_boss != NoBoss || threshold <= 0 || hpPer() >= Percent(threshold))
        return;
    // A hit that is already stronger keeps its value.
    hit.value = std::max(hit.value, hp);
    ShowWorldEffect("Item_002", ChestOffset() + ExecutionMarkOffset);
    Audio::Play("se_item_kill");
}

void GameUnit::Suffer(const DamageInfo& hit, Ref<GameUnit> from)
{
    // A shield of 30 takes 30 of a hit of 50 and leaves a wound of 20; against a hit of 20 it
    // keeps 10 and the wound is 0.
    const int absorbed = std::min(shield, hit.value);
    if (shield > 0)
        SetShield(shield - absorbed);
    const int wound = hit.value - absorbed;
    LoseHp(wound, from);
    // Read after LoseHp, which may just have killed the unit.
    if (live && !hide && controller)
        controller->ShootColor(Colors::normalDamaged, HurtTintSeconds, HurtFadeSeconds);

    // Both tallies take the whole hit, including what the shield absorbed; only hit points and
    // mana go by the wound.
    if (from)
        from->CountDamageDealt(hit);
    damagedSum += hit.value;
    if (Board::Instance->isStageStarted())
        GainManaFromWound(wound);
    Stun(hit.stunTime, false);
    ShowHp(false);
    // A reflected hit isn't reflected again, or two units with thorns would throw it back and
    // forth.
    if (live && hit.type != Kind::Reflect)
        Reflect(hit, from);
}

void GameUnit::LoseHp(int wound, Ref<GameUnit> from)
{
    // Hit points stop at 0, however large the wound.
    hp = std::max(hp - wound, 0);
    if (hp > 0)
        return;
    Die(true, true, from);
    if (from)
        from->HandleKillUnit(*this);
}

void GameUnit::GainManaFromWound(int wound)
{
    // The 64-bit product can't overflow, which a 32-bit one would for wounds above about 21
    // million. The division drops fractions: a wound of 31 out of 200 counts as 15 percent, and
    // without a bonus gives 7.5 mana, rounded up to 8. A wound below one percent gives none.
    const std::int64_t percentLost = maxHp > 0 ? std::int64_t{wound} * 100 / maxHp : 0;
    const float manaPerPercent = (1 + Percent(BuildingBonus("AddDamagedMana"))) * ManaPerPercentLost;
    AddMana(CeilToInt(manaPerPercent * static_cast<float>(percentLost)), false);
}

void GameUnit::CountDamageDealt(const DamageInfo& hit)
{
    // Runs on the attacker and sorts the hit into one of three sums; a type without a case of its
    // own counts as ordinary damage.
    switch (hit.type)
    {
    case Kind::Skill:
        skillDamageSum += hit.value;
        break;
    case Kind::Reflect:
    case Kind::Bolt:
    case Kind::ShadowAttack:
    case Kind::NearAttack:
    case Kind::TickDamage:
        itemDamageSum += hit.value;
        break;
    default:
        damageSum += hit.value;
    }
}

/// As with armour, the items' share is counted once, through their buffs.
void GameUnit::Reflect(const DamageInfo& hit, Ref<GameUnit> from)
{
    const float share = Percent(buffManager->GetValueIntSum("DamageReflect")) + Percent(BuildingBonus("DamageReflect"));
    // With shares of 10 and 5 percent, a hit of 40 returns 6. The new id keeps its number from
    // stacking on that of the original hit, and the attacker's own defences apply to it.
    if (const int value = ShareOf(share, hit.value); from && value > 0)
        from->Damaged({.id = DamageInfo::NextId(), .value = value, .type = Kind::Reflect}, this);
}

/// The numbers of one attack stack.
void GameUnit::ShowHitNumber(const DamageInfo& hit)
{
    const Vec2 feet = pos() + (unitPrefab ? Vec2(unitPrefab->localPosition()) : _basePos);
    // The previous number is passed on only when the id matches; a hit with another id starts a
    // new stack.
    const Ref<Damage> below = hit.id == _lastDamageId ? _lastDamageObj : nullptr;
    _lastDamageObj = &DamageShooter::Instance->Shoot(feet + Vec2(0, height()), hit, _team == Team::Enemy, below);
    _lastDamageId = hit.id;
}

/// They have the attacker's size, and face it.
void GameUnit::ShowHitEffects(const DamageInfo& hit, Ref<GameUnit> from)
{
    // Without an attacker the unit stands in for it. The facing, taken from victim to sender, is
    // then zero, and the effects aren't turned.
    const GameUnit& sender = from ? *from : *this;
    if (!hit.effects)
        ShowEffect(hit.critical ? "Fx_impact_02" : "Fx_impact_03", ChestOffset());
    else
        for (const VisualEffect& effect : *hit.effects)
            ShowEffect(effect, sender.sizeRatio(), sender.tilePos - tilePos,
                       sender.buffManager->GetValueIntSum("AddDirBlend"));
    if (hit.splashRoot)
        ShowEffects(hit.splashRootEffects);
}

std::string GameUnit::ValidHitSound(const std::string& sound)
{
    return Audio::IsValidAudioID(sound) ? sound : OrdinaryHitSound;
}

void GameUnit::TriggerHitPassive(Ref<GameUnit> from)
{
    // Only a buff skill triggered by hits passes. Its target type decides whether this unit or the
    // attacker gets the buff; a hit without an attacker can't give the latter.
    if (!resSkill || resSkill->passiveTrigger != ResourceSkill::PassiveTrigger::Hit ||
        resSkill->atkType != ResourceSkill::AtkType::Buff)
        return;
    if (resSkill->targetType == ResourceSkill::TargetType::Self)
        buffManager->Add(Buff(*this, *resSkill));
    else if (resSkill->targetType == ResourceSkill::TargetType::Enemy && from)
        from->buffManager->Add(Buff(*from, *resSkill));
}

void GameUnit::HandleHitUnit(GameUnit& victim, const DamageInfo& hit)
{
    // ReleaseBolt's own hits come back through here and must not drain, stun or debuff in turn.
    if (hit.type == Kind::Bolt || hit.type == Kind::ShadowAttack || hit.miss)
        return;

    const float ownDrain = hit.type == Kind::Skill ? buffManager->skillDrain : buffManager->drain;
    // An attacker that the victim's thorns have just killed drains nothing, or it would lie dead with hit points.
    if (const int drained = ShareOf(ownDrain + Percent(BuildingBonus("HybridDrain")), hit.value); drained > 0 && live)
        Drain(drained);
    // A chance of 25 stuns when the random value is below 0.25.
    if (const int chance = GetItemValueIntSum("AttackStunPer"); chance > 0 && Percent(chance) > Random::Value())
        victim.Stun(ItemStunSeconds);

    if (hit.type == Kind::Normal && _boltReady)
        ReleaseBolt(victim, hit);
    if ((hit.type == Kind::Normal || hit.type == Kind::Skill) && victim.live)
        DebuffToTarget(victim, hit);
}

/// The hit leaps from the victim to the opponents nearest to this unit.
void GameUnit::ReleaseBolt(GameUnit& victim, const DamageInfo& hit)
{
    constexpr const char* Spark = "Item_003a";
    // Cleared before the hits below are dealt, so that one charge gives one release whatever they
    // set off.
    _boltReady = false;
    Audio::Play("se_item_bolt");
    victim.ShowEffect(Spark);

    // The copy carries the value left after the victim's defences, and each further unit's
    // defences then apply to it. If 100 was cut to 80, the bolt starts from 80.
    DamageInfo bolt = hit;
    bolt.type = Kind::Bolt;
    bolt.SetOnlyEffect({.prefab = Spark});
    for (const Ref<GameUnit>& other : GetNearestTargets(GetItemValueIntSum("Bolt"), {&victim}, -1))
    {
        if (!other)
            continue;
        other->Damaged(bolt, this);
        StretchLine(victim.ShowEffect("Item_003b"), victim.pos(), other->pos());
    }
}

void GameUnit::DebuffToTarget(GameUnit& victim, const DamageInfo& hit)
{
    if (const int burn = GetItemValueIntSum("RedTickDamagePer"); burn != 0)
    {
        // Based on the hit after defences: 10 percent of a hit of 50 burns for 5 per tick.
        const int perTick = ShareOf(Percent(burn), hit.value);
        victim.buffManager->Add(Buff(victim, {BuffType::TickDamage, perTick, BurnTickSeconds, DebuffSeconds}, this));
    }
    if (const int slow = GetItemValueIntSum(BuffType::HitAtkSpeedPerDebuff); slow != 0)
    {
        // Checked before the buff is added, since afterwards it would always be found. Renewing a
        // slow is thus silent.
        if (!victim.buffManager->Has(BuffType::HitAtkSpeedPerDebuff))
            Audio::Play("se_item_slow");
        // The victim's ratio scales the slow: 20 at a ratio of 0.5 becomes 10.
        const int percent = ToInt(victim.ccRatio() * slow);
        victim.buffManager->Add(
            Buff(victim, {.type = BuffType::HitAtkSpeedPerDebuff, .value = percent, .time = DebuffSeconds}, this));
    }
}

void GameUnit::HandleKillUnit(GameUnit& victim)
{
    if (!isPlayerUnit())
        return;
    if (const int refill = BuildingBonus("ManaHealPerByKill"); refill > 0)
        ManaHeal(ShareOf(Percent(refill), maxMana), true);
    // Summoned units pay no bounty.
    if (const int bounty = GetItemValueIntSum("KillGoldBonus"); bounty > 0 && !victim.isSummoned)
    {
        Board::Instance->AddGold(bounty);
        victim.ShowWorldEffect("Item_005", victim.ChestOffset() + BountyMarkOffset);
    }
}

DamageInfo GameUnit::GetDamage(float ratio, bool isMAtk) const
{
    const int attack = isMAtk ? GetMAtk(true) : GetAtk();
    // An attack of 7 at a ratio of 1.5 gives 10.5, rounded up to 11. The miss depends on the
    // attack value alone, so a ratio of 0 gives a hit worth 0 and not a miss.
    return {.id = DamageInfo::NextId(),
            .value = CeilToInt(attack * ratio),
            .miss = attack == 0,
            .type = isMAtk ? Kind::Skill : Kind::Normal};
}

} // namespace ox
