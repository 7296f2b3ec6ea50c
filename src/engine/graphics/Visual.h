#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ox
{

class Painter;

/// A component that draws: a sprite, an image or a text. Its fields are plain; the next frame shows what they hold.
class Visual : public Component
{
public:
    /// Multiplies what is drawn.
    Color color;

    /// Draws in the node's own space; `rect` is the node's rectangle.
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;

    /// Its place among the layers when no canvas holds it.
    virtual int worldOrder() const { return 0; }

    void Bind(Binder& bind) override;
};

} // namespace ox
