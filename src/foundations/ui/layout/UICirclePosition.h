#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ox
{

/// Places its node on a circle around another.
class UICirclePosition : public Component
{
public:
    Ref<Node> circleFrom;
    float distance = 0;
    /// Degrees, counter-clockwise from the right.
    float angle = 0;
    Vec2 offset{0};

    void UpdatePosition();
    void SetDistance(float units);
    void SetAngle(float degrees);
    void SetOffset(float x, float y);

    void Bind(Binder& bind) override;
};

} // namespace ox
