#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace ox
{

/// Fades its node out at a press that misses the node's own image. Whoever shows the node again resets the alpha.
class ClickOutsideClose : public Component
{
protected:
    void OnEnable() override;
    void Update() override;

private:
    Tween _tween;
};

} // namespace ox
