#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Small behaviours that turn, squash or place the node they are on. Angles are in degrees.

namespace ox
{

class Image;

/// Squashes and stretches for ever.
class EggTween : public Component
{
    void Awake() override;
};

/// Stays upright however its parents turn.
class DoNotRotate : public Component
{
    void LateUpdate() override;
};

class AutoRotate : public Component
{
public:
    /// Degrees a second.
    float speed = 600;

    void Bind(Binder& bind) override;

private:
    void Update() override;
};

/// Starts out turned by any angle.
class RandomRotation : public Component
{
    void Awake() override;
};

/// Sits on a circle around a sibling.
class CirclePosition : public Component
{
public:
    Ref<Node> circleFrom;
    float distance = 0;
    float angle = 0;
    Vec2 offset{0};

    void SetDistance(float value);
    void SetAngle(float value);
    void SetOffset(Vec2 value);

    void Bind(Binder& bind) override;

private:
    void Place();
};

/// A radially filled image as a fan that opens evenly to one side.
class AngleCircle : public Component
{
public:
    Ref<Image> image;
    float angle = 0;
    bool flipped = false;

    void Set(float newAngle, bool newFlipped);
    void Reload() { Set(angle, flipped); }

    void Bind(Binder& bind) override;
};

} // namespace ox
