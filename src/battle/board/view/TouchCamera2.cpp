/*
 * Turns a press on empty ground into a vertical camera drag. Update starts the drag, feeds it
 * while the pointer is held, and ends it on release, when the length and speed of the drag decide
 * whether the HUD changes the view. Listeners are told of each step in world points. `_moveMode`
 * marks a drag in progress, and moving and ending depend on it.
 */
#include "battle/board/view/TouchCamera2.h"

#include "battle/board/Board.h"
#include "battle/board/DragUnit.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Collider.h"
#include "engine/ui/Input.h"

#include <algorithm>

namespace ox
{
namespace
{

/// The share of its way that the camera makes in a second, at the pace it starts with.
constexpr float FollowRate = 10;
constexpr double FlickSeconds = 0.5;

Vec2 ToWorld(Vec2 screenPoint)
{
    return Board::Instance->mainCam->ScreenToWorld(screenPoint);
}

} // namespace

void TouchCamera2::RemoveListener(Ref<TouchListener> listener)
{
    if (const auto found = std::find(_listeners.begin(), _listeners.end(), listener); found != _listeners.end())
        _listeners.erase(found);
}

void TouchCamera2::SetPosition(float x, float y)
{
    const auto& heights = IBattleHud::camPositions;
    // Only the height is limited. The clamp counts on the preparation view being the lower of the
    // two.
    _goalPos = {x, Clamp(y, heights[IBattleHud::PreparationView], heights[IBattleHud::BattleView])};
}

void TouchCamera2::SetTouchable(bool touchable)
{
    _touchable = touchable;
    // Switching touch off in mid-drag drops the drag without telling listeners that it ended;
    // switching it on never starts one.
    _moveMode = _moveMode && touchable;
}

/// Any piece takes the touch, also one that may not be dragged now: an enemy, or a hero in battle.
bool TouchCamera2::DragOther(Vec2 pt)
{
    const auto isPiece = [](const Collider* collider) { return collider->node().GetInParent<DragUnit>() != nullptr; };
    return !Pointer::RaycastUi(pt).empty() || std::ranges::any_of(Collider::At(ToWorld(pt)), isPiece);
}

void TouchCamera2::Bind(Binder& bind)
{
    bind.Field("detectingDist", detectingDist);
    bind.Field("touchable", _touchable);
}

void TouchCamera2::Update()
{
    if (!_touchable)
        return;

    const Vec2 point = Input::pointerPosition();
    // Checked only on the press: a finger that went down on a piece or the interface cannot start
    // a drag by sliding off it.
    if (Input::PointerWentDown() && !DragOther(point))
        BeginTouch(point);
    if (_moveMode)
        Input::IsPointerHeld() ? MoveTouch(point) : EndTouch(point);
}

void TouchCamera2::BeginTouch(Vec2 point)
{
    _moveMode = true;
    _touchPos = point;
    _touchWorldPos = ToWorld(point);
    _touchTime = Time::time();
    TellListeners(_listeners, TouchPhase::Began, _touchWorldPos);
}

/// Heads for the height that puts the touched ground back under the finger.
void TouchCamera2::MoveTouch(Vec2 point)
{
    const Vec2 world = ToWorld(point);
    TellListeners(_listeners, TouchPhase::Moved, world);

    const Vec2 camera = node().localPosition();
    // If the ground was touched at y 5 and the finger is now over y 7, the camera heads 2 units
    // down. The gap is measured through the moving camera, so it closes as the camera catches up.
    SetPosition(camera.x, camera.y - (world.y - _touchWorldPos.y));
    // A frame of 0.02 s covers a fifth of the remaining way; the clamp keeps a long frame from
    // overshooting.
    node().SetLocalPosition(camera + (_goalPos - camera) * Clamp01(FollowRate * Time::deltaTime()));
}

void TouchCamera2::EndTouch(Vec2 point)
{
    _moveMode = false;
    TellListeners(_listeners, TouchPhase::Ended, ToWorld(point));

    IBattleHud& hud = Board::Instance->hud();
    // With the default of 150, a drag shorter than half a second needs more than 50 points.
    const float threshold = Time::time() - _touchTime < FlickSeconds ? detectingDist / 3 : detectingDist;
    const float rise = point.y - _touchPos.y;
    // Dragging up pulls the ground up, which means a lower camera.
    if (rise > threshold)
        hud.LowerView();
    else if (rise < -threshold)
        hud.UpperView();
    else
        hud.SetCamPosition(hud.camPosition(), false);
}

} // namespace ox
