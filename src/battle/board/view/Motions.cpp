/*
 * Small independent behaviours that squash, turn or place a node, or shape an arc. Those that run
 * by themselves start in Awake or act every frame; CirclePosition and AngleCircle change when
 * their setters are called.
 */
#include "battle/board/view/Motions.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Binder.h"

namespace ox
{

void EggTween::Awake()
{
    constexpr float SquashedShare = 0.9f;
    constexpr float SquashSeconds = 0.3f;
    constexpr float PauseSeconds = 0.1f;

    // Read before the squash, so the loop returns to the scale the node came with: 2 shrinks to
    // 1.8 and grows back to 2.
    const float height = node().localScale.y;
    Sequence(this)
        .Append(Tweens::ScaleY(node(), SquashedShare * height, SquashSeconds))
        .Append(Tweens::ScaleY(node(), height, SquashSeconds))
        .AppendInterval(PauseSeconds)
        .SetLoops(Tween::Forever);
}

void DoNotRotate::LateUpdate()
{
    node().SetRotation(0);
}

void AutoRotate::Bind(Binder& bind)
{
    bind.Field("speed", speed);
}

void AutoRotate::Update()
{
    // Keeps the angle within one turn: 359 + 2 becomes 1. With a negative speed it runs between 0
    // and -360.
    node().localRotation = std::fmod(node().localRotation + speed * Time::deltaTime(), 360.0f);
}

void RandomRotation::Awake()
{
    node().localRotation = static_cast<float>(Random::Visual().Range(0, 360));
}

void CirclePosition::SetDistance(float value)
{
    distance = value;
    Place();
}

void CirclePosition::SetAngle(float value)
{
    angle = value;
    Place();
}

void CirclePosition::SetOffset(Vec2 value)
{
    offset = value;
    Place();
}

void CirclePosition::Bind(Binder& bind)
{
    bind.Field("circleFrom", circleFrom);
    bind.Field("distance", distance);
    bind.Field("angle", angle);
    bind.Field("offset", offset);
}

void CirclePosition::Place()
{
    const Vec2 direction(std::cos(angle * DegreesToRadians), std::sin(angle * DegreesToRadians));
    // At angle 90 and distance 50 the node sits 50 above circleFrom, plus the offset. Local
    // positions are used, so both nodes need the same parent space.
    node().SetLocalPosition(circleFrom->localPosition() + Vec3(direction * distance + offset, 0));
}

void AngleCircle::Set(float newAngle, bool newFlipped)
{
    if (!image)
        return;
    angle = newAngle;
    flipped = newFlipped;
    image->fillAmount = angle / 360;
    // For an angle of 90 a quarter is filled and the rotation is 180 - 45 = 135, or -45 when
    // flipped.
    image->node().localRotation = (flipped ? 0 : 180) - (180 - angle) / 2;
}

void AngleCircle::Bind(Binder& bind)
{
    bind.Optional("image", image);
    bind.Field("angle", angle);
    bind.Field("flipped", flipped);
}

} // namespace ox
