#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace ox
{

class Animator;
class Collider;
class GameUnit;
class SpriteRenderer;
class SpriteSheetController;

/// The puppet strings of a character: its animations, its colours, and the events its clips send back to the unit.
class UnitController : public Component
{
public:
    int unitId = 0;
    Ref<Animator> animator;
    /// Null for a character that is only on show.
    Ref<GameUnit> target;
    /// Tilts while the unit is dragged.
    Ref<Node> positionRoot;
    /// Every piece of the figure.
    std::vector<Ref<SpriteRenderer>> sprites;

    // A character may lack these.
    Ref<SpriteRenderer> shadow;
    Ref<Collider> attackCollider;
    Ref<Node> shootPoint;
    Ref<Node> torso;
    SpriteSheetController* sheetController() const;

    bool HasDirection() const;
    /// 0 shows its front, 1 its back, 2 its side.
    void SetDirection(int dir);
    void SetRun();
    /// After `delay` seconds, unless something else begins first.
    void SetIdle(float delay);
    /// Each of the two stands in for the other in a character that has only one.
    void Attack();
    void Skill();
    void Effect();
    void SetTrigger(std::string_view trigger);
    void Damaged();
    void DamagedEnd();
    void Die();
    void SetAttackSpeed(float speed);
    void SetSkillSpeed(float speed);
    void SetMoveSpeed(float speed);
    void Pause();
    void Resume();
    /// The degrees towards which the torso eases.
    void SetTorsoAngle(float angle) { _goalAngle = angle; }
    void SetSpriteOrder(int order);

    // Each change of colour or opacity stops the one before. Times are in seconds.

    void SetColor(Color color);
    /// Tints at once, and after `keepTime` goes back to white if the unit still lives.
    void ShootColor(Color color, float keepTime, float restoreTime);
    /// Changes only the sprites that have `srcColor`.
    void RestoreColor(bool tween, Color srcColor, Color destColor, float tweenTime);
    /// From white to `color`, and back after `keepTime` unless that is negative.
    void DOColor(Color color, float time, float keepTime, Callback<> onComplete = {});
    /// The shadow fades too.
    void DOFade(float alpha, float time, Callback<> onComplete = {});

    // What clips call.

    void AnimEvent(const std::string& eventName);
    void ShootSkill() { AnimEvent("ShootSkill"); }
    void SkillEnd() { AnimEvent("SkillEnd"); }
    void Empty() {}

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Strike(std::string_view trigger, std::string_view fallback);
    void StopColorChanges();

    std::vector<Tween> _spriteTweens;
    Tween _colorRestore;
    float _goalAngle = 0;
    float _displayAngle = 0;
    float _prevSpeed = 1;
    /// Seconds until it turns idle; 0 when it is not about to.
    float _idleTimer = 0;
};

} // namespace ox
