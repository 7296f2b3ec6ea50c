#pragma once

#include "engine/core/Task.h"
#include "foundations/data/RangeInfo.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ox
{

class GameUnit;

/// A unit's brain: a current action with a queue behind it, and the choice of targets. It only decides; its unit owns
/// it and carries everything out.
class BaseAI : public Object
{
public:
    enum class State
    {
        Idle,
        Move,
        Trace,
        Attack,
        Die,
        RushReady,
        Rush,
        RushDizzy,
        Hide,
        Appear,
        Bomb,
        Stun,
    };

    struct AIAction
    {
        State state = State::Idle;
        /// Seconds left.
        float time = 0;
        /// It lasts until another replaces it.
        bool keep = false;
    };

    /// As an action's time: no limit.
    static constexpr float Forever = -1;

    explicit BaseAI(GameUnit& me) : me(me) {}

    GameUnit& me;
    AIAction currentAction{State::Idle, Forever, true};
    std::vector<AIAction> nextActions;
    bool enabled = false;

    void Update(float dt);
    void FixedUpdate() { OnActionFixed(currentAction); }
    /// Switches after that many frames have ended; at once for 0 or less.
    virtual void SetEnabled(bool v, int afterFrame);

    /// Replaces the current action and the queue.
    virtual BaseAI& Do(AIAction action);
    virtual BaseAI& Do(State state, float time) { return Do({state, time, time < 0}); }
    virtual BaseAI& Next(AIAction action);
    virtual void DoNextAction();

    /// "TileMoved" tells it that the unit has finished a step.
    virtual void HandleEvent(std::string_view eventName);
    virtual void HandleDamaged(GameUnit* /*from*/) {}
    virtual void HandleDie() { Clear(); }
    virtual void HandleWorldObjectDestroyed() {}
    virtual void Clear() {}

    /// Makes the nearest or farthest unit the target, as the range's strategy says, and prefers one that can be got at.
    /// Between two cells the search waits for the step's end. When it finds nobody, the target stays.
    void FindTarget(const RangeInfo& range, bool usingPathDist, GameUnit* except, bool targetEnemy, bool excludeMe);
    void CancelFindTarget() { _waitingSearch.reset(); }
    /// In cells and a straight line, to the nearest free cell from which the unit could hit the target.
    float GetCanAttackDistance(const GameUnit& target) const;
    /// Whether the unit can hit the target from where it stands, or from some free cell.
    bool CheckCanAttackTarget(const GameUnit& target) const;

    void FlipToTarget();
    /// False when a wall or block stands between the unit and its target.
    bool CanRush() const;

protected:
    virtual void OnActionStart(const AIAction&) {}
    virtual void OnAction(const AIAction&) {}
    virtual void OnActionFixed(const AIAction&) {}
    virtual void OnActionEnd(const AIAction&) {}
    virtual void HandleTargetSelected() {}

private:
    struct Search
    {
        RangeInfo::Strategy strategy;
        Ref<GameUnit> except;
        bool targetEnemy;
        bool excludeMe;
    };

    Task<> SetEnabledAfter(bool v, int frames);
    void RunSearch(const Search& search);
    bool IsCandidate(const GameUnit& unit, const Search& search) const;
    GameUnit* ChooseTarget(const Search& search, bool onlyAttackable) const;

    std::optional<Search> _waitingSearch;
    Task<> _delayedSwitch;
};

} // namespace ox
