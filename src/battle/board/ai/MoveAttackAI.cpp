/*
 * Drives a unit that walks up to a target and attacks, or casts its skill when it can. While
 * enabled it stays in the Attack state, where OnAction picks PursueSkill or PursueAttack on each
 * update. Both settle on a target, approach it while it is out of range, and otherwise stand still
 * and act. Idle and Move only look for an enemy, and finding one leads back to Attack through
 * HandleTargetSelected.
 */
#include "battle/board/ai/MoveAttackAI.h"

#include "battle/board/Board.h"
#include "battle/units/GameUnit.h"
#include "engine/core/Time.h"
#include "foundations/common/Geometry.h"

namespace ox
{
namespace
{

bool IsTargetable(const Ref<GameUnit>& unit)
{
    // Dead and hidden units are dropped as targets, even one the unit was already fixed on.
    return unit && unit->live && !unit->hide;
}

bool Restores(const ResourceSkill& skill)
{
    return skill.atkType == ResourceSkill::AtkType::Heal || skill.atkType == ResourceSkill::AtkType::ManaHeal;
}

/// A skill that wants several targets is aimed at somebody else, as long as the player has more than one unit.
bool PrefersOthers(const ResourceSkill& skill)
{
    return skill.GetValueInt("PreferMinTargetCount") >= 2 && Board::Instance->GetPlayerFieldUnitCount(true) > 1;
}

} // namespace

MoveAttackAI::MoveAttackAI(GameUnit& me) : BaseAI(me), _originPos(me.pos())
{
    Do(State::Idle, Forever);
    me.target = me.fixedTarget = nullptr;
    // Switching off moves the unit to _originPos, which has just been taken from its present
    // position, so it stays where it is.
    SetEnabled(false, 0);
}

void MoveAttackAI::SetEnabled(bool v, int afterFrame)
{
    // Only the `enabled` flag waits for afterFrame; the resets below happen at once.
    BaseAI::SetEnabled(v, afterFrame);
    if (v)
    {
        me.target = me.fixedTarget = nullptr;
        // The place the unit returns to when the AI is switched off, so it must be in position
        // before it is switched on.
        _originPos = me.pos();
        _attackInterval = 0;
        Do(State::Attack, Forever);
    }
    else
    {
        me.Stop();
        me.StopTileMove();
        me.SetPosition(_originPos);
    }
}

void MoveAttackAI::HandleEvent(std::string_view eventName)
{
    // The base goes first and runs any waiting search, so the range test below sees the target
    // that search chose.
    BaseAI::HandleEvent(eventName);
    if (eventName == "TileMoved" && !me.CheckRangeTo(me.target, me.CanUseSkill() ? me.skillRange() : me.atkRange()))
        FindEnemy(me.atkRange());
}

void MoveAttackAI::ChangeTarget(const RangeInfo& range)
{
    // Leaves out the present target, so that a unit that can't be reached gives way to another.
    FindTarget(range, false, me.target.Get(), true, true);
}

void MoveAttackAI::OnActionStart(const AIAction& action)
{
    if (action.state != State::Idle)
        return;
    me.Stop();
    me.Idle();
}

void MoveAttackAI::OnAction(const AIAction& action)
{
    // The countdown goes on while the unit walks. With 1 second between attacks and 0.4 spent
    // walking, it waits 0.6 more on arrival.
    _attackInterval -= Time::deltaTime();
    // A search here can switch currentAction, which `action` may refer to, to Attack. The branch
    // is already chosen, so attacking starts with a later call.
    if (action.state == State::Idle || action.state == State::Move)
        FindEnemy(me.atkRange());
    else if (action.state == State::Attack)
        me.CanUseSkill() ? PursueSkill() : PursueAttack();
}

void MoveAttackAI::HandleTargetSelected()
{
    Do(State::Attack, Forever);
}

void MoveAttackAI::FindEnemy(const RangeInfo& range)
{
    FindTarget(range, false, nullptr, true, true);
}

/// The unit stays with whom it has hit, then with whom it has chosen, and only then looks for somebody new.
void MoveAttackAI::KeepTarget(const RangeInfo& range)
{
    if (IsTargetable(me.fixedTarget))
        me.target = me.fixedTarget;
    else if (!IsTargetable(me.target))
        FindEnemy(range);
}

void MoveAttackAI::PursueSkill()
{
    const RangeInfo range = me.skillRange();
    const bool castsOnSelf = range.type == RangeInfo::RangeType::Self;
    KeepTarget(range);
    // Healing and mana skills look for a teammate, so the enemy that KeepTarget settled on is
    // replaced if one is found.
    if (!castsOnSelf && Restores(*me.resSkill))
        FindTarget(range, false, nullptr, false, PrefersOthers(*me.resSkill));

    // A Ref of its own, so the check after the cast still compares the unit aimed at, even if
    // me.target has changed.
    const Ref<GameUnit> aim = castsOnSelf ? &me : me.target;
    if (!me.CheckRangeTo(aim, range))
    {
        Approach(range);
        return;
    }

    StandStill();
    if (!castsOnSelf)
        me.SetDirection(Utility::NormalizeDir(aim->tilePos - me.tilePos));
    if (!me.UseSkill())
    {
        me.MoveToTargetRange(me.target, range);
        return;
    }
    // Reached only after a successful cast; a failed one keeps its mana and moves towards the
    // target instead.
    me.ResetMana(false);
    // The unit must not stay its own target, or its next attack would start from itself.
    if (aim == &me)
        me.target = nullptr;
}

void MoveAttackAI::PursueAttack()
{
    KeepTarget(me.atkRange());
    // A healing skill can leave a teammate as the target, which must not be attacked.
    if (me.target && me.target->team() == me.team())
        me.target = nullptr;

    // Units with SelfTrigger skip the range condition, so Attack below may be handed a null
    // target.
    if (!me.CheckRangeTo(me.target, me.atkRange()) && !me.resUnit->GetValueBool("SelfTrigger"))
    {
        Approach(me.atkRange());
        return;
    }

    StandStill();
    if (!me.isMoving() && _attackInterval <= 0)
    {
        me.Attack(me.target);
        // Read anew after each attack, so a changed attack speed counts from the next wait on.
        _attackInterval = me.attackInterval();
    }
}

void MoveAttackAI::Approach(const RangeInfo& range)
{
    // When no move towards the target is possible, another enemy is tried.
    if (!me.MoveToTargetRange(me.target, range))
        ChangeTarget(range);
}

void MoveAttackAI::StandStill()
{
    // A search put off during the step would otherwise run at its end and replace the target that
    // is now in range.
    CancelFindTarget();
    me.StopTileMove();
}

} // namespace ox
