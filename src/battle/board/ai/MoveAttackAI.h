#pragma once

#include "battle/board/ai/BaseAI.h"
#include "engine/core/Math.h"

namespace ox
{

/// How every fighter behaves: it walks into range of its target, casts on full mana and otherwise attacks.
class MoveAttackAI final : public BaseAI
{
public:
    /// It starts out disabled, with its unit standing idle.
    explicit MoveAttackAI(GameUnit& me);

    /// Disabling puts the unit back where it stood when it was enabled.
    void SetEnabled(bool v, int afterFrame) override;
    void HandleEvent(std::string_view eventName) override;
    /// Looks for any enemy but the present target.
    void ChangeTarget(const RangeInfo& range);
    /// The seconds until the next attack may start.
    void SetAttackInterval(float val) { _attackInterval = val; }

private:
    void OnActionStart(const AIAction& action) override;
    void OnAction(const AIAction& action) override;
    void HandleTargetSelected() override;

    void FindEnemy(const RangeInfo& range);
    void KeepTarget(const RangeInfo& range);
    void PursueSkill();
    void PursueAttack();
    void Approach(const RangeInfo& range);
    void StandStill();

    Vec2 _originPos{0};
    float _attackInterval = 0;
};

} // namespace ox
