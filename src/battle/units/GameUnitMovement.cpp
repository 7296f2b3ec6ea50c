/*
 * Runs a unit's frame during a stage and moves it over the grid. The AI or another caller lays a
 * path of cells; PathUpdate takes them one by one, claiming the next cell on the grid map before
 * the node slides towards it. Paths come before buffs and the AI in a frame, so a path that the AI
 * lays is walked from the next frame on. _isMoving and _moveRatio carry a step from frame to
 * frame, and the attack flags hold back new steps. The rest turns the character, scales its speed
 * and halts it.
 */
#include "battle/units/GameUnit.h"

#include "battle/board/Board.h"
#include "battle/board/ai/BaseAI.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/view/UnitController.h"
#include "battle/units/buffs/BuffManager.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundations/common/Geometry.h"
#include "foundations/ui/sprites/SpriteSheetController.h"

#include <algorithm>
#include <utility>

namespace ox
{

namespace
{

/// A unit of this speed takes a second for a step.
constexpr float OneStepPerSecond = 50;
/// It keeps its running pose this long, in case another step follows.
constexpr float IdleAfterStepSeconds = 0.3f;

/// The views of a character, as its animator numbers them.
enum View
{
    Front,
    Back,
    Side,
};

// In a straight line: a diagonal neighbour is about 1.41 away, not 1.
float CellDistance(Vec2Int a, Vec2Int b)
{
    return Length(Vec2(a - b));
}

/// Runs a countdown for one frame. True in the frame in which it runs out.
bool RunsOut(float& secondsLeft)
{
    // A countdown that is already over gives false, so callers act on its end once.
    if (secondsLeft <= 0)
        return false;
    secondsLeft -= Time::deltaTime();
    return secondsLeft <= 0;
}

void ShowView(UnitController& character, View view, std::string_view sheet)
{
    character.SetDirection(view);
    if (SpriteSheetController* sheets = character.sheetController())
        sheets->SetSheetOnly(sheet);
}

} // namespace

void GameUnit::Update()
{
    if (!live || isSummoning || !Board::Instance->isStageStarted())
        return;

    // Counted down before the path moves: a wait of 1 set by CheckNextPath holds the unit for the
    // rest of that frame and is gone in the next.
    if (_tileMoveWaitFrame > 0)
        --_tileMoveWaitFrame;
    PathUpdate();
    buffManager->Update();
    // A buff's tick may have killed it.
    if (!live)
        return;
    UpdateStunAndAi();
    DropFallenTarget();
}

/// A stun stops decisions, but not a walk that is under way.
void GameUnit::UpdateStunAndAi()
{
    if (isStunning())
    {
        // The AI gets its turn again in the frame after this one. Until then the two countdowns
        // below stand still as well.
        if (RunsOut(_stunTime) && stunObject)
            stunObject->SetActive(false);
        return;
    }
    if (RunsOut(_moveStunTime))
        speed = _originSpeed;
    if (RunsOut(_damagedTime) && controller)
        controller->DamagedEnd();
    if (ai)
        ai->Update(Time::deltaTime());
}

/// It finishes the swing with which it made the kill, but not one at somebody else's victim.
void GameUnit::DropFallenTarget()
{
    if (!fixedTarget || fixedTarget->live || fixedTarget->killedBy == this)
        return;
    CancelMotion();
    fixedTarget = nullptr;
}

Vec2 GameUnit::pos() const
{
    return Vec2(node().localPosition());
}

float GameUnit::Distance(const GameUnit& other) const
{
    return Length(pos() - other.pos());
}

float GameUnit::TileDistance(const GameUnit& other) const
{
    return CellDistance(tilePos, other.tilePos);
}

void GameUnit::PathUpdate()
{
    if (!_isMoving)
        CheckNextPath();
    TileMoveUpdate();
}

/// A path whose next cell somebody else has taken is dropped.
bool GameUnit::CanTakeNextCell()
{
    // A plain attack roots the unit, and so does a skill, unless the skill is marked Movable.
    const bool isRooted = _isAttacking || (_isSkillAttacking && resSkill && !resSkill->GetValueBool("Movable"));
    if (_path.empty() || isRooted)
        return false;
    if (Board::Instance->gridMap.IsReserved(_path.front(), *this))
        _path.clear();
    return !_path.empty();
}

bool GameUnit::CheckNextPath()
{
    if (!CanTakeNextCell())
        return false;

    // Kept so that the claim on the new cell can be undone if the step does not start.
    const Vec2Int before = tilePos;
    const Vec2Int way = _path.front() - before;
    const Vec2Int step(Clamp(way.x, -1, 1), Clamp(way.y, -1, 1));
    if (step != way)
        Log(Format("Move Dir is too big (({0}, {1}))", way.x, way.y));

    GridMap& map = Board::Instance->gridMap;
    if (!map.MoveTo(*this, before, _path.front()))
    {
        Log("failed to MoveTo()");
        return false;
    }
    if (!TileMove(step))
    {
        map.MoveTo(*this, tilePos, before);
        Log("failed to TileMove()");
        return false;
    }
    // Of two that set off together, the hero arrives first.
    if (_team == Team::Enemy)
        ++_tileMoveWaitFrame;
    return true;
}

bool GameUnit::TileMove(Vec2Int step)
{
    if (_isMoving)
    {
        Log("Already Moving!");
        return false;
    }
    SetDirection(step);
    _isMoving = true;
    // The share of the step still to go, from 1 down to 0.
    _moveRatio = 1;
    _moveDir = step;
    if (controller && !_isSkillAttacking)
        controller->SetRun();
    return true;
}

void GameUnit::TileMoveUpdate()
{
    if (!_isMoving || _moveRatio <= 0 || _tileMoveWaitFrame > 0)
        return;

    // At speed 100 a frame of 0.02 seconds covers 0.04 of the step, which makes 25 frames. The cap
    // keeps the last frame from overshooting, so the shares add up to one whole cell. A diagonal
    // step takes no longer than a straight one.
    const float share = std::min(_moveRatio, Time::deltaTime() * speed / OneStepPerSecond);
    _moveRatio -= share;
    SetDirection(_moveDir);
    SetPosition(pos() + Vec2(_moveDir) * GridMap::TileSize * share);
    if (_moveRatio <= 0)
        FinishStep();
}

void GameUnit::FinishStep()
{
    if (!_path.empty())
        _path.erase(_path.begin());
    // _isMoving is still true here, so a call to MoveToTilePos or MoveToTargetRange from this
    // event lays no new path.
    if (ai)
        ai->HandleEvent("TileMoved");
    // Called for its side effect: it drops the path if the next cell has been taken.
    CanTakeNextCell();
    _isMoving = false;
    if (controller && !isAttacking())
        controller->SetIdle(IdleAfterStepSeconds);
}

// During a step the wanted cell is not remembered, so the caller has to ask again once the unit
// stands.
void GameUnit::MoveToTilePos(Vec2Int cell)
{
    if (_isMoving)
        StopTileMove();
    else if (auto found = Board::Instance->gridMap.GetPathBfs(*this, cell, true))
        _path = std::move(*found);
    else
        Log("Can't find path");
}

// False means that no path was found. True also covers a unit that cannot walk, a missing goal, a
// path worth keeping and a deliberate wait.
bool GameUnit::MoveToTargetRange(Ref<GameUnit> goal, const RangeInfo& range)
{
    if (resUnit->speed <= 0 || !goal || IsPathStillGood(*goal))
        return true;

    // Lets IsPathStillGood notice later that the goal has moved.
    _lastTargetPos = goal->tilePos;
    if (_isMoving)
    {
        // It plans again once it stands.
        StopTileMove();
        return true;
    }
    auto found = Board::Instance->gridMap.GetRangePath(*this, *goal, range);
    if (!found || found->empty())
    {
        Log("Can't find path");
        return false;
    }
    if (!HesitatesToLeave(*goal, found->front()))
        _path = std::move(*found);
    return true;
}

// The next cell must be nearer to the goal than the unit is, so a path that starts with a detour
// is sought anew at each call. The unit's own cell is left out of the check, being reserved by the
// unit itself.
bool GameUnit::IsPathStillGood(const GameUnit& goal) const
{
    const auto isTaken = [this](Vec2Int cell) { return cell != tilePos && Board::Instance->gridMap.IsReserved(cell); };
    return !_path.empty() && CellDistance(_path.front(), goal.tilePos) < TileDistance(goal) &&
           goal.tilePos == _lastTargetPos && std::ranges::none_of(_path, isTaken);
}

/// Before a detour that leads away from the goal it waits, the longer the farther off that is: the way may clear.
bool GameUnit::HesitatesToLeave(const GameUnit& goal, Vec2Int firstCell)
{
    const float distance = TileDistance(goal);
    if (CellDistance(firstCell, goal.tilePos) <= distance)
        return false;
    // At a distance of 3 it waits for three calls, with the counter at 0, 1 and 2; the fourth
    // resets the counter and lets it go.
    const bool hesitates = distance > _dirChangeWaitFrame;
    _dirChangeWaitFrame = hesitates ? _dirChangeWaitFrame + 1 : 0;
    return hesitates;
}

void GameUnit::SetDirection(Vec2Int direction)
{
    if (direction == Vec2Int(0))
        return;
    dir = direction;
    // Mirrored for a move straight to the right and for no other. A diagonal one shows the front
    // or back view, as the vertical part decides.
    SetFlip(direction.y == 0 && direction.x > 0);
    if (!controller)
        return;
    if (direction.y != 0)
        direction.y > 0 ? ShowView(*controller, Back, "Back") : ShowView(*controller, Front, "Front");
    else if (controller->HasDirection())
        ShowView(*controller, Side, "Side");
}

/// Towards the nearest of the other's cells.
void GameUnit::SetDirectionTo(const GameUnit& other)
{
    if (&other == this)
        return;
    // GetTileSize() lists the offsets of the cells covered. With offsets (0, 0) and (1, 0) at (5,
    // 2), a unit at (8, 2) turns towards (6, 2). The list must not be empty, since
    // std::ranges::min needs an element.
    const auto distanceTo = [&](Vec2Int offset) { return CellDistance(other.tilePos + offset, tilePos); };
    const Vec2Int nearest = other.tilePos + std::ranges::min(other.GetTileSize(), {}, distanceTo);
    SetDirection(Utility::NormalizeDir(nearest - tilePos));
}

void GameUnit::SetFlip(bool right)
{
    _right = right;
    // Built from _originScale, not from the present scale, so repeated calls do not flip it back.
    if (unitPrefab)
        unitPrefab->localScale = {right ? -_originScale.x : _originScale.x, _originScale.y};
}

void GameUnit::SetPosition(Vec2 position)
{
    // Depth depends on the position, so it is worked out anew with every change.
    const float z = Board::GetZ(position.y, position.x) + (_team == Team::Player ? HeroDepthOffset : 0);
    node().SetLocalPosition(Vec3(position, z));
}

void GameUnit::SnapToGrid()
{
    SetPosition(GridMap::GetPosition(tilePos));
}

void GameUnit::SetTilePosition(Vec2Int cell)
{
    gridObj->Set(cell);
}

void GameUnit::Move(Vec2 direction, bool runAnim)
{
    MoveSetPosition(direction);
    // Keeps PathUpdate from starting a step of the path meanwhile.
    _isMoving = true;
    if (runAnim && controller)
        controller->SetRun();
    if (const Vec2Int cell = GridMap::GetTilePosition(pos()); cell != tilePos)
        Board::Instance->gridMap.MoveTo(*this, tilePos, cell);
}

void GameUnit::MoveSetPosition(Vec2 direction)
{
    SetPosition(GetMovedPosition(direction));
}

Vec2 GameUnit::GetMovedPosition(Vec2 direction) const
{
    return pos() + GetMoveVector(direction);
}

Vec2 GameUnit::GetMoveVector(Vec2 direction, float seconds) const
{
    // Negative seconds stand for the current frame. Speed 40 with ratios of 1 and 0.5 over 0.1
    // seconds gives 6 units along a direction of length 1. Steps from cell to cell do not use
    // these ratios.
    return direction * (seconds < 0 ? Time::deltaTime() : seconds) * speed * (speedRatio + additionalSpeedRatio);
}

void GameUnit::Idle()
{
    _isMoving = false;
    if (controller)
        controller->SetIdle(0);
}

void GameUnit::CancelMotion()
{
    // A walk without an attack goes on, and a skill attack keeps its flag.
    if (!_isAttacking)
        return;
    _isAttacking = false;
    Idle();
}

void GameUnit::MoveStun(float seconds)
{
    if (seconds <= 0)
    {
        MoveStunEnd();
        return;
    }
    // A second stun during the first must not store the speed of 0 as the original one. It does
    // replace the time left, even with a shorter one.
    if (_moveStunTime <= 0)
        _originSpeed = std::exchange(speed, 0.0f);
    _moveStunTime = seconds;
}

void GameUnit::MoveStunEnd()
{
    // Without a running stun, _originSpeed may be out of date and must not be written back.
    if (_moveStunTime > 0)
        speed = _originSpeed;
    _moveStunTime = 0;
}

void GameUnit::Pause()
{
    _paused = true;
    if (controller)
        controller->Pause();
}

void GameUnit::Resume()
{
    if (_paused && controller)
        controller->Resume();
}

float GameUnit::GetTorsoAngle() const
{
    if (!target)
        return 0;
    const Vec2 way = target->pos() - pos();
    const float halfTurns = std::atan2(way.y, way.x) / std::numbers::pi_v<float>;
    // 0.5 for a target on the same level, more for one above.
    const float sweep = halfTurns <= -0.5f ? -halfTurns / 2 : halfTurns >= 0.5f ? 1.5f - halfTurns : 0.5f + halfTurns;
    // A level target gives 0.5 and so an angle of 0; one straight above gives 1, which is 45
    // degrees before mirroring. The result stays between -45 and 45.
    float share = Clamp01(2 * sweep - 0.5f);
    if (controller && controller->torso && controller->torso->localScale.x > 0)
        share = 1 - share;
    return (share * 180 - 90) * 0.5f;
}

void GameUnit::UpdateTorsoAngle(bool adjust)
{
    if (controller)
        controller->SetTorsoAngle(adjust ? GetTorsoAngle() : 0);
}

} // namespace ox
