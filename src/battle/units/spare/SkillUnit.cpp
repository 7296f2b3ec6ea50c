/*
 * Deals an owner's damage to the opponents touching a collider. The setters return the object so
 * that they can be chained, and the bound handlers `ShootSkill` and `DestroySelf` do the rest.
 */
#include "battle/units/spare/SkillUnit.h"

#include "battle/units/UnitOverlap.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Collider.h"

namespace ox
{

SkillUnit& SkillUnit::Init()
{
    collider->SetEnabled(false);
    _live = true;
    return *this;
}

SkillUnit& SkillUnit::SetTeam(Team newTeam)
{
    team = newTeam;
    return *this;
}

SkillUnit& SkillUnit::From(GameUnit& owner)
{
    from = owner.ThisLife();
    return *this;
}

SkillUnit& SkillUnit::SetCompleteCallback(Callback<Vec3> callback)
{
    _completeCallback = std::move(callback);
    return *this;
}

void SkillUnit::ShootSkill()
{
    for (const Ref<GameUnit>& unit : FindOpponentsTouching(*collider, team))
        Hit(*unit);
}

void SkillUnit::Hit(GameUnit& target)
{
    // Nothing is hit before `Init` or once the owner's reference is empty. Damage is asked for
    // anew for each target.
    if (_live && from && target.live && !target.hide)
        target.Damaged(from->GetDamage(1, false), from);
}

void SkillUnit::DestroySelf()
{
    // The position must be read and reported before the node is destroyed.
    _completeCallback(node().localPosition());
    node().Destroy();
}

void SkillUnit::Bind(Binder& bind)
{
    bind.Field("collider", collider);
    bind.Handler("ShootSkill", &SkillUnit::ShootSkill);
    bind.Handler("DestroySelf", &SkillUnit::DestroySelf);
}

} // namespace ox
