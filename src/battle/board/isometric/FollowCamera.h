#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ox
{

class Camera;

/// Keeps its node on a target, within bounds, and eases a camera to a size.
class FollowCamera : public Component
{
public:
    Ref<Camera> camera;
    Ref<Node> target;
    /// On an axis that it does not follow, it stays at its origin.
    bool followX = true;
    bool followY = true;
    Vec2 offset{0};
    bool boundX = false;
    bool boundY = false;
    Vec2 minBounds{0};
    Vec2 maxBounds{0};
    bool smoothFollow = false;
    /// The share of the way made in a second, at the pace it starts with.
    float smoothPower = 3;
    float sizeSmoothPower = 1;
    float orthographicSize = 180;

    /// With `force` it jumps there and stays rigid; otherwise it follows smoothly.
    void SetTarget(Node* newTarget, bool force);
    void ForceUpdate();
    void SetSize(float size, bool force);
    void SetOffset(Vec2 value) { offset = value; }
    void SetPosition(Vec2 origin) { _originPosition = origin; }

    void Bind(Binder& bind) override;

private:
    void Awake() override;
    void LateUpdate() override;
    Vec2 Goal() const;

    Vec2 _originPosition{0};
};

} // namespace ox
