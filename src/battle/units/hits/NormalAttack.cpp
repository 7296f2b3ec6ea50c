/*
 * Carries out one shot of a unit's ordinary attack. Shoot makes sure of a victim, builds one
 * damage record and passes it to Strike, which hurts at once in melee or sends an arrow whose
 * callback does so on arrival. SendShadows then reuses the same record for the weaker echoes of an
 * item. The attacker's shot index moves on only after a shot that was really made.
 */
#include "battle/units/hits/NormalAttack.h"

#include "battle/board/Board.h"
#include "battle/board/ai/BaseAI.h"
#include "battle/units/Percent.h"
#include "battle/units/hits/Arrow.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"

namespace ox
{

namespace
{

constexpr int LeastShotsToSwing = 3;
constexpr int ShadowVictimCount = 2;
constexpr float ShadowLaunchDegrees = 90;

float ToEitherSide(float degrees)
{
    return Random::Range(0, 2) == 0 ? degrees : -degrees;
}

/// In cells: well beyond the attack's own range.
int ShadowReach(const RangeInfo& range)
{
    const float reach = range.type == RangeInfo::RangeType::Rect ? (range.x + range.y) * 0.75f : range.sum;
    return CeilToInt(reach * 2.5f);
}

} // namespace

// The attacker is held by reference and must outlive this object; the victim may fall in the
// meantime, which KeepVictim handles.
NormalAttack::NormalAttack(GameUnit& attacker, GameUnit& victim) : _attacker(attacker), _victim(victim.ThisLife()) {}

void NormalAttack::Shoot()
{
    // KeepVictim may replace the victim, so the teams are compared after it.
    if (!_attacker.live || !KeepVictim() || _victim->team() == _attacker.team())
        return;

    const DamageInfo hit = MakeHit();
    _attacker.ShowEffects(_attacker.resUnit->GetEffects("Shoot"));
    Strike(hit);
    // Shots made before the stage has started give no mana.
    if (Board::Instance->isStageStarted())
        _attacker.GainAttackMana(_attacker._attackCount);
    SendShadows(hit);
    _attacker.fixedTarget = _victim;
    // Comes last because ArrowSwing reads the index of the present shot.
    ++_attacker._attackCountIdx;
}

/// When the victim has fallen, the remaining shots go to another within range.
bool NormalAttack::KeepVictim()
{
    if (IsAlive(_victim))
        return true;
    // The search leaves its result in the attacker's `target`. Without an AI the present target is
    // tried as it stands.
    if (_attacker.ai)
        _attacker.ai->FindTarget(_attacker.atkRange(), false, nullptr, true, true);
    // Checked even after a search, so a shot never goes to a unit that is dead or out of range.
    if (!IsAlive(_attacker.target) || !_attacker.CheckRangeTo(_attacker.target, _attacker.atkRange()))
        return false;
    _victim = _attacker.target->ThisLife();
    return true;
}

DamageInfo NormalAttack::MakeHit() const
{
    const ResourceUnit& record = *_attacker.resUnit;
    // The shared id lets the numbers of one attack stack.
    return {.id = _damageId,
            .value = _attacker.GetAtk(),
            .sound = GameUnit::ValidHitSound(record.atkSound),
            .playDefultHeat = record.GetValueBool("PlayDefaultHit"),
            .type = DamageInfo::Type::Normal,
            .effects = record.GetEffects("Target"),
            .team = _attacker.team()};
}

// An attack type other than these two does no damage here.
void NormalAttack::Strike(const DamageInfo& hit)
{
    const ResourceUnit& record = *_attacker.resUnit;
    if (record.atkType == ResourceSkill::AtkType::Melee)
    {
        _victim->Damaged(hit, &_attacker);
    }
    else if (record.atkType == ResourceSkill::AtkType::Arrow)
    {
        if (Audio::IsValidAudioID(record.shotSound))
            Audio::Play(record.shotSound);
        // The callback carries the damage, so the victim is hurt when the arrow ends, not now.
        _attacker.ShootArrowTo(_victim, record.arrowPrefab, hit, ArrowSwing(), Vec2(0), Delivery(_victim, hit));
    }
}

/// Every other arrow of a volley leaves at an angle.
float NormalAttack::ArrowSwing() const
{
    // A volley of four swings its shots with index 0 and 2; volleys of fewer than three fly
    // straight.
    const bool swings = _attacker.resUnit->HasValue("RandomArrowAngle") &&
                        _attacker._attackCount >= LeastShotsToSwing && _attacker._attackCountIdx % 2 == 0;
    return swings ? ToEitherSide(_attacker.resUnit->GetValueFloat("RandomArrowAngle")) : 0;
}

/// An item echoes the hit, weakened, at other opponents nearby.
void NormalAttack::SendShadows(DamageInfo hit)
{
    const int strength = _attacker.GetItemValueIntSum("ShadowAttackPer");
    if (strength <= 0)
        return;
    hit.type = DamageInfo::Type::ShadowAttack;
    hit.value = ShareOf(Percent(strength), hit.value);
    hit.sound = "se_item_shadow_atk";
    hit.SetOnlyEffect({.prefab = "Item_006c"});

    const UnitList others =
        _attacker.GetNearestTargets(ShadowVictimCount, {_victim}, ShadowReach(_attacker.atkRange()));
    // Played once, however many echoes leave.
    if (!others.empty())
        Audio::Play("se_item_shadow_shot");
    const Vec2 shadowPlace(GameUnit::ShadowSideOffset, _attacker.height());
    for (const Ref<GameUnit>& other : others)
    {
        // The echoes set out sideways, to a random side.
        const float angle = ToEitherSide(ShadowLaunchDegrees);
        // There may be no arrow, in which case there is no sound to set.
        if (Arrow* arrow = _attacker.ShootArrowTo(other, "Item_006b", hit, angle, shadowPlace, Delivery(other, hit)))
            arrow->SetHitSound(hit.sound);
    }
}

/// It belongs to the receiver: an arrow still lands when its shooter has left the board.
Callback<Vec3> NormalAttack::Delivery(Ref<GameUnit> receiver, const DamageInfo& hit) const
{
    // Captures a copy of the record and a reference to the attacker's present life, never this
    // object, which may be gone when the arrow lands.
    return {receiver, [receiver, hit, from = _attacker.ThisLife()](Vec3) { receiver->Damaged(hit, from); }};
}

} // namespace ox
