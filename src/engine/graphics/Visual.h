#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace ox
{

class Appearance;
class Painter;

/// A component that draws: a sprite, an image or a text. Its fields are plain; the next frame shows what they hold.
class Visual : public Component
{
public:
    /// Multiplies what is drawn.
    Color color;

    /// Draws in the node's own space; `rect` is the node's rectangle.
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;
    /// Adds every setting that `Paint` reads, but for the place that the frame gives it. False for a visual that
    /// cannot tell, which is then painted again in every frame; that is the default.
    virtual bool Describe(Appearance& appearance) const;
    /// The part of the node's space, `rect` being its rectangle, that `Paint` may cover; none when it cannot tell.
    virtual std::optional<Rect> Extent(const Rect& rect) const;

    /// Its place among the layers when no canvas holds it.
    virtual int worldOrder() const { return 0; }

    void Bind(Binder& bind) override;
};

} // namespace ox
