#include "battle/board/isometric/TouchCamera.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"

namespace ox
{
namespace
{

/// The share of its way that the camera makes in a second, at the pace it starts with.
constexpr float FollowRate = 10;
/// A notch is a tenth of a whole turn of the zoom, which is 400.
constexpr float SizePerNotch = -40;

} // namespace

void TouchCamera::SetSize(float size)
{
    _cameraSize = Clamp(size, _cameraMinSize, _cameraMaxSize);
}

void TouchCamera::ChangeSize(float size)
{
    SetSize(size);
    _camera->orthographicSize = _cameraSize;
}

void TouchCamera::Bind(Binder& bind)
{
    bind.Field("cameraSize", _cameraSize);
    bind.Field("cameraMinSize", _cameraMinSize);
    bind.Field("cameraMaxSize", _cameraMaxSize);
    bind.Field("touchable", _touchable);
    bind.Field("wheelZoomEnabled", _wheelZoomEnabled);
    bind.Field("enableX", _enableX);
    bind.Field("enableY", _enableY);
}

void TouchCamera::Awake()
{
    _camera = node().Get<Camera>();
    _goalPos = node().localPosition();
}

void TouchCamera::Update()
{
    if (_touchable && _wheelZoomEnabled)
        SetSize(_cameraSize + SizePerNotch * Input::wheel());
    if (_touchable)
        ReadPointer();

    const float share = Clamp01(FollowRate * Time::deltaTime());
    const Vec2 now = node().localPosition();
    node().SetLocalPosition(now + (_goalPos - now) * share);
    _camera->orthographicSize = Lerp(_camera->orthographicSize, _cameraSize, share);
}

/// The middle button drags too, but listeners do not hear it begin.
void TouchCamera::ReadPointer()
{
    const Vec2 world = _camera->ScreenToWorld(Input::pointerPosition());
    if (Input::PointerWentDown() || Input::PointerWentDown(PointerButton::Middle))
    {
        _moveMode = true;
        _touchPos = world;
    }
    if (Input::PointerWentDown())
        TellListeners(_listeners, TouchPhase::Began, world);
    if (!_moveMode)
        return;

    _moveMode = Input::IsPointerHeld() || Input::IsPointerHeld(PointerButton::Middle);
    TellListeners(_listeners, _moveMode ? TouchPhase::Moved : TouchPhase::Ended, world);
    if (_moveMode)
        _goalPos = Vec2(node().localPosition()) - (world - _touchPos) * Vec2(_enableX, _enableY);
}

} // namespace ox
