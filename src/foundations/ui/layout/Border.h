#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ox
{

/// Keeps its node as large as another, plus a border.
class Border : public Component
{
public:
    Ref<Node> target;
    /// Added to the target's size.
    Vec2 border{0};
    /// Follows the target every frame.
    bool update = true;
    /// The axes that follow the target.
    bool xBorder = true;
    bool yBorder = true;
    bool applyMinX = false;
    bool applyMinY = false;
    Vec2 minSize{0};
    /// A maximum wins over a minimum.
    bool applyMaxX = false;
    bool applyMaxY = false;
    Vec2 maxSize{0};

    /// With `forceReloadChildren`, the other borders on and below its node go first.
    void Reload(bool forceReloadChildren = false);

    void Bind(Binder& bind) override;

protected:
    void LateUpdate() override;

private:
    Vec2 Limited(Vec2 size) const;
};

} // namespace ox
