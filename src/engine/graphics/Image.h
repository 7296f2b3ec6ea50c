#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Picture.h"

namespace ox
{

/// A picture stretched over the rectangle, nine-sliced if it has borders; without a picture, a plain fill.
class Image : public Graphic
{
public:
    /// How `fillAmount` uncovers it. `Radial` runs clockwise from the top.
    enum class Fill
    {
        FromLeft,
        FromRight,
        FromBottom,
        FromTop,
        Radial,
    };

    Picture sprite;
    /// Shown in place of `sprite` while set, as by a pressed button.
    Picture overrideSprite;
    bool preserveAspect = false;
    bool tiled = false;
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;

    /// Gives the node the picture's own size.
    void SetNativeSize();

    Vec2 preferredSize() const override { return sprite.size(); }
    void Paint(Painter& painter, const Rect& rect) const override;
    bool Describe(Appearance& appearance) const override;
    std::optional<Rect> Extent(const Rect& rect) const override;
    void Bind(Binder& bind) override;
};

} // namespace ox
