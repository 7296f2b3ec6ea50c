/*
 * Passes a unit's orders to its animator and sprites, and its clips' events back to the unit.
 * Animation calls mostly set parameters, while Update handles what takes time: the delayed idle
 * and the turning torso. Running, striking and effects cancel a pending idle. Colour changes share
 * `_spriteTweens` and `_colorRestore`, which each new change clears first, so that two tweens
 * never fight over one sprite.
 */
#include "battle/board/view/UnitController.h"

#include "battle/units/GameUnit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Collider.h"
#include "foundations/common/text/TextFormats.h"
#include "foundations/ui/sprites/SpriteSheetController.h"

#include <utility>

namespace ox
{
namespace
{

constexpr std::string_view DirBlendKey = "Dir_Blend";
constexpr std::string_view IdleKey = "IDLE";
constexpr std::string_view RunKey = "RUN";
constexpr std::string_view AttackKey = "ATTACK";
constexpr std::string_view SkillKey = "SKILL";
constexpr std::string_view EffectKey = "EFFECT";
constexpr std::string_view IsRunKey = "isRun";
constexpr std::string_view AttackSpeedFloatKey = "AttackSpeed_Float";
constexpr std::string_view SkillSpeedFloatKey = "SkillSpeed_Float";

/// The share of its way that the torso turns in a second, at the pace it starts with.
constexpr float TorsoTurnRate = 6;
constexpr float ColorReturnSeconds = 0.05f;

} // namespace

SpriteSheetController* UnitController::sheetController() const
{
    return node().Get<SpriteSheetController>();
}

bool UnitController::HasDirection() const
{
    return animator->HasParameter(DirBlendKey);
}

void UnitController::SetDirection(int dir)
{
    animator->SetFloat(DirBlendKey, static_cast<float>(dir));
}

void UnitController::SetRun()
{
    // Otherwise an idle asked for earlier would cut the run short.
    _idleTimer = 0;
    animator->SetTrigger(RunKey);
    animator->SetBool(IsRunKey, true);
}

void UnitController::SetIdle(float delay)
{
    // Update calls this again with what is left of the delay, until nothing is. With frames of
    // 0.02 s, a delay of 0.05 goes to 0.03, 0.01 and then below zero, where the switch is made. A
    // delay of zero switches at once.
    _idleTimer = delay;
    if (delay > 0)
        return;
    animator->SetBool(IsRunKey, false);
    // A run trigger not yet used up could otherwise pull the character back out of idle.
    animator->ResetTrigger(RunKey);
    animator->SetTrigger(IdleKey);
}

void UnitController::Attack()
{
    Strike(AttackKey, SkillKey);
}

void UnitController::Skill()
{
    Strike(SkillKey, AttackKey);
}

void UnitController::Effect()
{
    _idleTimer = 0;
    animator->SetTrigger(EffectKey);
}

void UnitController::SetTrigger(std::string_view trigger)
{
    animator->SetTrigger(trigger);
}

void UnitController::Damaged()
{
    // The flag holds until DamagedEnd clears it, while the trigger only starts the reaction.
    animator->SetBool("isDamaged", true);
    animator->SetTrigger("DAMAGED");
}

void UnitController::DamagedEnd()
{
    animator->SetBool("isDamaged", false);
}

void UnitController::Die()
{
    animator->SetBool("isDead", true);
    animator->SetTrigger("DIE");
}

void UnitController::SetAttackSpeed(float speed)
{
    animator->SetFloat(AttackSpeedFloatKey, speed);
}

void UnitController::SetSkillSpeed(float speed)
{
    animator->SetFloat(SkillSpeedFloatKey, speed);
}

void UnitController::SetMoveSpeed(float speed)
{
    animator->SetFloat("MoveSpeed_Float", speed);
}

void UnitController::Pause()
{
    // A second Pause in a row must not store 0 as the speed to return to, or Resume would leave
    // the character frozen.
    if (animator->speed != 0)
        _prevSpeed = std::exchange(animator->speed, 0.0f);
}

void UnitController::Resume()
{
    animator->speed = _prevSpeed;
}

void UnitController::SetSpriteOrder(int order)
{
    for (const Ref<SpriteRenderer>& sprite : sprites)
        sprite->sortingOrder = order;
}

void UnitController::SetColor(Color color)
{
    StopColorChanges();
    for (const Ref<SpriteRenderer>& sprite : sprites)
        sprite->color = color;
}

void UnitController::ShootColor(Color color, float keepTime, float restoreTime)
{
    SetColor(color);
    // Kept in `_colorRestore`, so any later colour change cancels the return. A unit that has died
    // by then keeps its tint; a character without a target always gets its white back.
    _colorRestore = Tween::Delay(this, keepTime, [this, color, restoreTime] {
        if (!target || target->live)
            RestoreColor(true, color, Color::White(), restoreTime);
    });
}

void UnitController::RestoreColor(bool tween, Color srcColor, Color destColor, float tweenTime)
{
    // Running tweens stop first, so that the colours compared below no longer change.
    StopColorChanges();
    for (const Ref<SpriteRenderer>& sprite : sprites)
    {
        // A sprite that has another colour by now is left alone.
        if (!Utility::CheckColor(sprite->color, srcColor))
            continue;
        if (tween)
            _spriteTweens.push_back(Tweens::Tint(*sprite, destColor, tweenTime));
        else
            sprite->color = destColor;
    }
}

void UnitController::DOColor(Color color, float time, float keepTime, Callback<> onComplete)
{
    SetColor(Color::White());
    for (const Ref<SpriteRenderer>& sprite : sprites)
    {
        const Sequence change(sprite);
        // Only the first sprite's tint receives the callback, since the exchange leaves an empty
        // one for the others. It therefore runs once, when the colour is reached and not after the
        // return to white.
        change.Append(Tweens::Tint(*sprite, color, time).OnComplete(std::exchange(onComplete, {})));
        if (keepTime >= 0)
            change.AppendInterval(keepTime).Append(Tweens::Tint(*sprite, Color::White(), ColorReturnSeconds));
        _spriteTweens.push_back(change);
    }
}

void UnitController::DOFade(float alpha, float time, Callback<> onComplete)
{
    StopColorChanges();
    // The shadow goes in before the sprites, so that with any sprites present the last tween in
    // the list belongs to one of them.
    if (shadow)
        _spriteTweens.push_back(Tweens::Fade(*shadow, alpha, time));
    for (const Ref<SpriteRenderer>& sprite : sprites)
        _spriteTweens.push_back(Tweens::Fade(*sprite, alpha, time));
    // On the last fade, so that the callback finds every sprite at its end.
    if (!sprites.empty())
        _spriteTweens.back().OnComplete(std::move(onComplete));
}

void UnitController::AnimEvent(const std::string& eventName)
{
    if (target)
        target->HandleEvent(eventName);
}

void UnitController::Bind(Binder& bind)
{
    bind.Field("unitId", unitId);
    bind.Field("animator", animator);
    bind.Field("positionRoot", positionRoot);
    bind.Field("sprites", sprites);
    bind.Optional("shadow", shadow);
    bind.Optional("attackCollider", attackCollider);
    bind.Optional("shootPoint", shootPoint);
    bind.Optional("torso", torso);
    // Clips find these handlers by name, so renaming one here means changing the clips too.
    bind.Handler("AnimEvent", &UnitController::AnimEvent);
    bind.Handler("ShootSkill", &UnitController::ShootSkill);
    bind.Handler("SkillEnd", &UnitController::SkillEnd);
    bind.Handler("Empty", &UnitController::Empty);
}

void UnitController::Awake()
{
    // Lets a Resume without an earlier Pause keep the animator's own speed.
    _prevSpeed = animator->speed;
}

void UnitController::Update()
{
    if (torso && !Approximately(_displayAngle, _goalAngle))
    {
        // Each frame covers a share of what remains, so the turn slows towards its end. From 0 to
        // 30 degrees with frames of 0.02 s, it reaches 3.6, then about 6.8. The check above ends
        // it once the angles are nearly equal.
        _displayAngle = Lerp(_displayAngle, _goalAngle, TorsoTurnRate * Time::deltaTime());
        torso->localRotation = _displayAngle;
    }
    if (_idleTimer > 0)
        SetIdle(_idleTimer - Time::deltaTime());
}

void UnitController::Strike(std::string_view trigger, std::string_view fallback)
{
    _idleTimer = 0;
    // Clears a waiting run trigger so that it cannot interrupt the strike.
    animator->ResetTrigger(RunKey);
    // The fallback is set without a check, so a character needs at least one of the two triggers
    // for a strike to show.
    animator->SetTrigger(animator->HasParameter(trigger) ? trigger : fallback);
}

void UnitController::StopColorChanges()
{
    _colorRestore.Kill();
    // The list is taken out before the tweens are killed, which leaves it empty for those of the
    // next change.
    for (const Tween& tween : std::exchange(_spriteTweens, {}))
        tween.Kill();
}

} // namespace ox
