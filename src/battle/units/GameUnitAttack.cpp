/*
 * Carries a unit's attack from the decision to strike to the arrow in flight. Attack either hands
 * over to a skill or stores the shots through LoadShots, and HandleShootSkill then fires the first
 * and leaves the rest to a timer. LoadShots has to run before HandleShootSkill, since the two
 * share the count, delay and callback kept on the unit. ShootArrowTo sends a homing arrow from
 * ArrowStart to the target's GetHitPoint.
 */
#include "battle/units/GameUnit.h"

#include "battle/board/Board.h"
#include "battle/board/view/UnitController.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/hits/Arrow.h"
#include "battle/units/hits/ArrowFactory.h"
#include "battle/units/hits/NormalAttack.h"
#include "engine/core/Numbers.h"
#include "foundations/common/WorkTimer.h"

#include <algorithm>

namespace ox
{

namespace
{

constexpr int ManaPerAttack = 15;
constexpr float DefaultShotSeconds = 0.1f;
constexpr float DefaultHomingTurnSpeed = 20;
/// Where an arrow without a target flies, from its start.
constexpr Vec2 AimlessFlight{-100, 0};

} // namespace

bool GameUnit::Attack(Ref<GameUnit> targetUnit)
{
    if (!Board::Instance->isStageStarted() || isAttacking() || !IsAlive(targetUnit))
        return false;

    // A skill granted by a buff takes precedence over the unit's own; with neither, the ordinary
    // shots below are loaded.
    if (const int skillId = buffManager->attackSkill > 0 ? buffManager->attackSkill : resUnit->attackSkill; skillId > 0)
    {
        GainAttackMana(GetAtkCount());
        return UseSkill(skillId);
    }

    if (target)
        SetDirectionTo(*target);
    _isMoving = false;
    _isAttacking = true;
    _attackCountIdx = 0;
    // The shots of one attack share a single NormalAttack, which lives as long as a copy of this
    // callback does.
    LoadShots(*resUnit, GetAtkCount(),
              [attack = std::make_shared<NormalAttack>(*this, *targetUnit)] { attack->Shoot(); });
    ShowEffects(resUnit->GetEffects("Self"));

    if (FiresAtOnce(*resUnit))
    {
        HandleShootSkill();
        _isAttacking = false;
    }
    else
    {
        controller->Attack();
        _curControllerSkill = nullptr;
    }
    return true;
}

bool GameUnit::FiresAtOnce(const IResourceValue& values) const
{
    // Without a controller there is no view to start the attack on, so the shots go off at once.
    return !controller || values.GetValueBool("SelfTrigger");
}

void GameUnit::LoadShots(const IResourceValue& values, int count, std::function<void()> shot)
{
    _attackCount = count;
    _attackDelay = values.GetValueFloat("AttackDelay", DefaultShotSeconds);
    _attackCallback = {this, std::move(shot)};
}

/// Nothing cancels the later shots: each checks for itself whether it can still be fired.
void GameUnit::HandleShootSkill()
{
    // With a count of 3, the first shot goes off here and the timer is asked for the other 2.
    _attackCallback();
    if (_attackCount > 1)
        WorkTimer::Do(this, _attackDelay, _attackCallback, {.loop = true, .loopCount = _attackCount - 1});
}

/// One shot's part of the mana for an attack.
void GameUnit::GainAttackMana(int shots)
{
    const float whole = GetItemValueIntSum("AddAttackMana") + ManaPerAttack;
    // Without an item bonus, 2 shots give 15 / 2 = 7.5, rounded up to 8 each. A count of 0 is
    // treated as 1.
    AddMana(CeilToInt(whole / std::max(shots, 1)), false);
}

Arrow* GameUnit::ShootArrowTo(Ref<GameUnit> arrowTarget, const std::string& arrowPrefab, const DamageInfo& damageInfo,
                              float angleOffset, Vec2 positionOffset, Callback<Vec3> completeCallback)
{
    const Vec2 start = ArrowStart() + positionOffset;
    const Vec2 aim = arrowTarget ? arrowTarget->GetHitPoint() : start + AimlessFlight + positionOffset;
    Arrow* arrow = ArrowFactory::Instance->Make(arrowPrefab.empty() ? resUnit->arrowPrefab : arrowPrefab);
    // Without an arrow the completion still runs, at the aimed point, so that whatever waits for
    // the arrival goes ahead. The caller gets null.
    if (!arrow)
    {
        completeCallback(Vec3(aim, 0));
        return nullptr;
    }

    arrow->SetPosition(start)
        .SetSpeed(resUnit->arrowSpeed)
        .SetType(Arrow::Type::Homing)
        .DirectionTo(aim)
        .SetAngleOffset(angleOffset)
        .SetTeam(_team)
        .SetHomingRotateSpeed(resUnit->GetValueFloat("HomingRotateSpeed", DefaultHomingTurnSpeed))
        .SetDamage(damageInfo)
        .SetBolt(resUnit->GetValueBool("ArrowBolt"))
        .To(arrowTarget)
        .From(this)
        .SetCompleteCallback(std::move(completeCallback))
        .Shoot();
    return arrow;
}

Vec2 GameUnit::ArrowStart() const
{
    // Two thirds of the way up the body: 60 for a height of 90.
    const Vec2 shoulder = pos() + Vec2(0, height() / 3 * 2);
    if (dir.y != 0)
        return shoulder + (dir.y < 0 ? resUnit->arrowOffsetFront : resUnit->arrowOffsetBack);
    return shoulder + resUnit->arrowOffsetSide * static_cast<float>(dir.x);
}

Vec2 GameUnit::GetHitPoint() const
{
    return pos() + _basePos + Vec2(0, resUnit->floatingY + height() * 0.5f);
}

} // namespace ox
