/*
 * Works out a goal from the target, or from the origin when there is none, and moves the node
 * there in `LateUpdate` while the camera's size eases on its own. The setters only change what is
 * aimed for, unless forced, when the position or size is applied at once.
 */
#include "battle/board/isometric/FollowCamera.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Binder.h"

namespace ox
{
namespace
{

float EaseTowards(float value, float goal, float power)
{
    constexpr float NearEnough = 0.01f;
    // Within 0.01 the value snaps to the goal, which easing alone would only creep towards. With
    // power 3 and a frame of 0.02 s, a value of 0 with goal 10 moves by 0.6.
    return std::abs(goal - value) > NearEnough ? Lerp(value, goal, power * Time::deltaTime()) : goal;
}

} // namespace

void FollowCamera::SetTarget(Node* newTarget, bool force)
{
    target = newTarget;
    // This outlasts the jump: following stays rigid until `smoothFollow` is set again.
    smoothFollow = !force;
    if (force)
        ForceUpdate();
}

void FollowCamera::ForceUpdate()
{
    node().SetPosition(Goal());
}

void FollowCamera::SetSize(float size, bool force)
{
    orthographicSize = size;
    if (force)
        camera->orthographicSize = size;
}

void FollowCamera::Bind(Binder& bind)
{
    bind.Field("camera", camera);
    bind.Optional("target", target);
    bind.Field("followX", followX);
    bind.Field("followY", followY);
    bind.Field("offset", offset);
    bind.Field("boundX", boundX);
    bind.Field("boundY", boundY);
    bind.Field("minBounds", minBounds);
    bind.Field("maxBounds", maxBounds);
    bind.Field("smoothFollow", smoothFollow);
    bind.Field("smoothPower", smoothPower);
    bind.Field("sizeSmoothPower", sizeSmoothPower);
    bind.Field("orthographicSize", orthographicSize);
}

void FollowCamera::Awake()
{
    _originPosition = node().position();
}

void FollowCamera::LateUpdate()
{
    const Vec2 now = node().position();
    const Vec2 goal = Goal();
    const Vec2 eased(EaseTowards(now.x, goal.x, smoothPower), EaseTowards(now.y, goal.y, smoothPower));
    node().SetPosition(smoothFollow ? eased : goal);
    camera->orthographicSize = EaseTowards(camera->orthographicSize, orthographicSize, sizeSmoothPower);
}

Vec2 FollowCamera::Goal() const
{
    const Vec2 followed = target ? Vec2(target->position()) : _originPosition;
    const float x = followX ? followed.x : _originPosition.x;
    const float y = followY ? followed.y : _originPosition.y;
    // The offset is added after the clamp, so it can carry the node past the bounds: x 130 with a
    // maximum of 100 and an offset of 20 gives 120.
    return offset +
           Vec2(boundX ? Clamp(x, minBounds.x, maxBounds.x) : x, boundY ? Clamp(y, minBounds.y, maxBounds.y) : y);
}

} // namespace ox
