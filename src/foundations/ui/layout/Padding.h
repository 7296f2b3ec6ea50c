#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ox
{

/// Keeps its node next to another, however large that one grows.
class Padding : public Component
{
public:
    Ref<Node> target;
    /// The gap between the two.
    Vec2 padding{0};
    /// The axes that follow the target.
    bool xPadding = true;
    bool yPadding = true;
    /// To the left of or below the target, instead of to its right or above it.
    bool reverse = false;

    void Reload();

    void Bind(Binder& bind) override;

protected:
    void LateUpdate() override { Reload(); }
};

} // namespace ox
