/*
 * Runs a unit's current action and chooses its targets. Update calls the action hooks that
 * subclasses override, counts down timed actions and takes the next one from the queue. A target
 * search runs at once, or waits in _waitingSearch until the "TileMoved" event if the unit is
 * between cells. RunSearch ranks the board's units through ChooseTarget, sets the winner on the
 * unit and calls HandleTargetSelected.
 */
#include "battle/board/ai/BaseAI.h"

#include "battle/board/Board.h"
#include "battle/units/GameUnit.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ox
{
namespace
{

// Larger than any distance on the map, so it also serves as the starting value for the best one.
constexpr float Unreachable = std::numeric_limits<float>::max();

/// Whether the endless line through `from` along `way` cuts the box.
bool Cuts(Vec2 from, Vec2 way, const Rect& box)
{
    // Compares the cross product with the box's half extent across the line, both scaled by the
    // length of `way`. For a line from (0, 0) along (10, 0) and a box 2 wide and 4 high, the reach
    // is 20: a centre at (5, 1) gives 10 and is cut, one at (5, 3) gives 30 and is missed.
    const Vec2 toCenter = box.center() - from;
    const float reach = (std::abs(way.x) * box.height() + std::abs(way.y) * box.width()) / 2;
    return std::abs(way.x * toCenter.y - way.y * toCenter.x) <= reach;
}

} // namespace

void BaseAI::Update(float dt)
{
    if (!enabled)
        return;

    // The hook may replace currentAction through Do, so `keep` and `time` below belong to whatever
    // action is current afterwards.
    OnAction(currentAction);
    if (currentAction.keep)
        return;
    currentAction.time -= dt;
    if (currentAction.time <= 0)
    {
        OnActionEnd(currentAction);
        DoNextAction();
    }
}

void BaseAI::SetEnabled(bool v, int afterFrame)
{
    // Stops a switch that is still pending, so the latest call wins. Otherwise an earlier delayed
    // "on" could undo a later "off".
    _delayedSwitch.Stop();
    _delayedSwitch = SetEnabledAfter(v, afterFrame);
}

BaseAI& BaseAI::Do(AIAction action)
{
    currentAction = action;
    OnActionStart(action);
    // Cleared after the start hook, so anything the hook queues is dropped as well. Follow-ups
    // belong in Next calls after Do.
    nextActions.clear();
    return *this;
}

BaseAI& BaseAI::Next(AIAction action)
{
    nextActions.push_back(action);
    return *this;
}

void BaseAI::DoNextAction()
{
    // With nothing queued the current action stays in place.
    if (nextActions.empty())
        return;
    currentAction = nextActions.front();
    nextActions.erase(nextActions.begin());
    // A queued action gets OnAction straight away, without OnActionStart.
    OnAction(currentAction);
}

void BaseAI::HandleEvent(std::string_view eventName)
{
    // The waiting search is taken out before it runs, so a later event doesn't repeat it.
    if (eventName == "TileMoved" && _waitingSearch)
        RunSearch(*std::exchange(_waitingSearch, std::nullopt));
}

void BaseAI::FindTarget(const RangeInfo& range, bool /*usingPathDist*/, GameUnit* except, bool targetEnemy,
                        bool excludeMe)
{
    const Search search{range.strategy, except, targetEnemy, excludeMe};
    if (me.isMoving())
    {
        // One search can wait at a time; a newer one replaces it.
        _waitingSearch = search;
        return;
    }
    CancelFindTarget();
    RunSearch(search);
}

float BaseAI::GetCanAttackDistance(const GameUnit& target) const
{
    const GridMap& map = Board::Instance->gridMap;
    const bool canCast = me.CanUseSkill();
    const auto hitsFrom = [&](Vec2Int cell) {
        return GameUnit::CheckRange(target.tilePos, cell, me.atkRange()) ||
               (canCast && GameUnit::CheckRange(target.tilePos, cell, me.skillRange()));
    };

    // The first cell that serves is the nearest, so the search can stop there.
    for (const Vec2Int cell : GridMap::CellsNearestTo(me.tilePos))
        if (hitsFrom(cell) && !map.IsReserved(cell, me))
            return Length(Vec2(cell - me.tilePos));
    return Unreachable;
}

bool BaseAI::CheckCanAttackTarget(const GameUnit& target) const
{
    if (target.CheckRangeTo(&me, me.atkRange()) || (me.CanUseSkill() && target.CheckRangeTo(&me, me.skillRange())))
        return true;

    const GridMap& map = Board::Instance->gridMap;
    // The scan of cells goes by the attack range; the skill range counts only from where the unit
    // stands now.
    return std::ranges::any_of(GridMap::Cells, [&](Vec2Int cell) {
        return GameUnit::CheckRange(target.tilePos, cell, me.atkRange()) && !map.IsReserved(cell, me);
    });
}

void BaseAI::FlipToTarget()
{
    if (me.target)
        me.SetFlip(me.pos().x < me.target->pos().x);
}

bool BaseAI::CanRush() const
{
    if (!me.target)
        return true;

    const Vec2 from = me.pos();
    const Vec2 to = me.target->pos();
    const Rect between{{std::min(from.x, to.x), std::min(from.y, to.y)},
                       {std::max(from.x, to.x), std::max(from.y, to.y)}};
    // The rectangle between the two limits the test to colliders near the path, since Cuts by
    // itself treats the line as endless. Without a target nothing blocks.
    return std::ranges::none_of(Collider::Overlapping(between), [&](const Collider* collider) {
        const std::string& name = collider->node().name;
        return (name.starts_with("Wall") || name.starts_with("Block")) && Cuts(from, to - from, collider->bounds());
    });
}

Task<> BaseAI::SetEnabledAfter(bool v, int frames)
{
    // With 2 it waits for two frame ends and then switches; with 0 or less the loop is skipped.
    for (; frames > 0; --frames)
        co_await Wait::EndOfFrame();
    enabled = v;
}

void BaseAI::RunSearch(const Search& search)
{
    // The first pass asks for attackable units when it compares cells; the second drops that
    // condition, so a unit still gets someone to walk towards when everyone is blocked.
    GameUnit* chosen = ChooseTarget(search, true);
    if (!chosen)
        chosen = ChooseTarget(search, false);
    if (!chosen)
        return;
    me.SetTarget(chosen);
    HandleTargetSelected();
}

bool BaseAI::IsCandidate(const GameUnit& unit, const Search& search) const
{
    const bool isEnemy = unit.team() != me.team();
    // excludeMe matters only in searches of the unit's own team, because the unit is never its own
    // enemy.
    return unit.live && !unit.hide && isEnemy == search.targetEnemy && search.except != &unit &&
           !(search.excludeMe && &unit == &me);
}

/// By the cells to walk, then by the distance between the two. A tie on cells is not tested for being attackable.
GameUnit* BaseAI::ChooseTarget(const Search& search, bool onlyAttackable) const
{
    // The farthest is the nearest with the signs turned round.
    const float sign = search.strategy == RangeInfo::Strategy::Near ? 1.0f : -1.0f;
    GameUnit* chosen = nullptr;
    float bestCells = Unreachable;
    float bestDirect = Unreachable;
    for (const Ref<GameUnit>& unit : Board::Instance->GetAllFieldUnits())
    {
        if (!IsCandidate(*unit, search))
            continue;

        // Smaller is better under either strategy. Units 3 and 5 cells away score 3 and 5 for
        // Near, so the first wins; otherwise they score -3 and -5, and the second wins.
        const float cells = sign * GetCanAttackDistance(*unit);
        const float direct = sign * me.Distance(*unit);
        const bool isBetter = cells < bestCells ? !onlyAttackable || CheckCanAttackTarget(*unit)
                                                : Approximately(cells, bestCells) && direct < bestDirect;
        if (isBetter)
        {
            chosen = unit.Get();
            bestCells = std::min(bestCells, cells);
            bestDirect = direct;
        }
    }
    return chosen;
}

} // namespace ox
