#pragma once

#include "battle/units/GameUnit.h"

namespace ox
{

/// The area of a skill: when it is triggered, its owner's normal damage hits every opponent that it touches.
class SkillUnit : public Component
{
public:
    Ref<GameUnit> from;
    Team team = Team::None;
    Ref<Collider> collider;

    /// Arms it.
    SkillUnit& Init();
    SkillUnit& SetTeam(Team newTeam);
    SkillUnit& From(GameUnit& owner);
    /// Told its place when it goes.
    SkillUnit& SetCompleteCallback(Callback<Vec3> callback);

    void ShootSkill();
    void Hit(GameUnit& target);
    void DestroySelf();
    void Bind(Binder& bind) override;

private:
    bool _live = false;
    Callback<Vec3> _completeCallback;
};

} // namespace ox
