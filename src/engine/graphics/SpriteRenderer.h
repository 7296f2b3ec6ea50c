#pragma once

#include "engine/graphics/Picture.h"
#include "engine/graphics/Visual.h"

#include <optional>

namespace ox
{

/// A picture in the world, <Sprite> in files. Sprites draw by sorting order, then far to near, then in tree order.
/// Under a canvas a sprite is part of that canvas: it draws in tree order and is clipped by its masks.
class SpriteRenderer : public Visual
{
public:
    Picture sprite;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    /// The drawn size, where it is not the picture's own.
    std::optional<Vec2> drawSize;
    /// How much of the hue of `color` the picture takes, from 0 to 1. It always takes its brightness and opacity.
    float tintStrength = 1;
    /// Paints the visible pixels in `flashColor` by `flashAmount`, from 0 to 1.
    Color flashColor;
    float flashAmount = 0;
    /// A line of this colour around the visible pixels.
    std::optional<Color> outline;

    Vec2 size() const { return drawSize.value_or(sprite.size()); }

    int worldOrder() const override { return sortingOrder; }
    void Paint(Painter& painter, const Rect& rect) const override;
    bool Describe(Appearance& appearance) const override;
    std::optional<Rect> Extent(const Rect& rect) const override;
    void Bind(Binder& bind) override;
};

} // namespace ox
