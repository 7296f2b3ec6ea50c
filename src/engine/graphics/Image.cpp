/*
 * Turns an image's settings into painter calls: Paint picks the picture, fits its area, limits the
 * painter to the filled share, then draws. Describe lists the settings that Paint reads, so one
 * that is added to Paint belongs there too.
 */
#include "engine/graphics/Image.h"

#include "engine/graphics/Appearance.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Binder.h"

namespace ox
{
namespace
{

/// The largest rectangle of that shape in the middle of `rect`.
Rect FitShape(const Rect& rect, Vec2 shape)
{
    // The tighter axis sets the scale: a 100 by 50 shape in a 200 by 200 rectangle gets min(2, 4)
    // = 2 and becomes 200 by 100.
    const Vec2 half = shape * std::min(rect.width() / shape.x, rect.height() / shape.y) / 2.0f;
    return {rect.center() - half, rect.center() + half};
}

void Uncover(Painter& painter, Rect rect, Image::Fill fill, float amount)
{
    // With 0.25 filled from the left, a width of 200 loses 150 on its right.
    const Vec2 covered = rect.size() * (1 - amount);
    switch (fill)
    {
    case Image::Fill::FromLeft:
        rect.max.x -= covered.x;
        break;
    case Image::Fill::FromRight:
        rect.min.x += covered.x;
        break;
    case Image::Fill::FromBottom:
        rect.max.y -= covered.y;
        break;
    case Image::Fill::FromTop:
        rect.min.y += covered.y;
        break;
    case Image::Fill::Radial:
        // A sweep needs the whole rectangle, so no crop is set.
        painter.sweep = amount;
        return;
    }
    painter.crop = rect;
}

} // namespace

void Image::SetNativeSize()
{
    if (sprite)
        node().SetSize(sprite.size());
}

void Image::Paint(Painter& painter, const Rect& rect) const
{
    // Written this way round, the test also turns away NaN.
    if (!(fillAmount > 0))
        return;
    const Picture picture = overrideSprite ? overrideSprite : sprite;
    const Rect area = preserveAspect && picture ? FitShape(rect, picture.size()) : rect;
    if (grayscale)
        painter.look = Painter::Look::Gray;
    if (fillAmount < 1)
        Uncover(painter, area, fill, fillAmount);

    if (!picture)
        painter.Fill(area, color);
    else if (tiled)
        painter.DrawTiled(picture, area, color);
    else
        painter.Draw(picture, area, color);
}

bool Image::Describe(Appearance& appearance) const
{
    appearance.Add(color, grayscale, sprite, overrideSprite, preserveAspect, tiled, fill, fillAmount);
    return true;
}

std::optional<Rect> Image::Extent(const Rect& rect) const
{
    return rect;
}

void Image::Bind(Binder& bind)
{
    Graphic::Bind(bind);
    // Only a node with no size and coinciding anchors takes the sprite's size; otherwise the
    // layout stays.
    if (bind.Optional("sprite", sprite) && node().sizeDelta == Vec2(0) && node().anchorMin == node().anchorMax)
        SetNativeSize();
    bind.Field("preserveAspect", preserveAspect);
    bind.Field("tiled", tiled);
    bind.Choice("fill", fill,
                {{"left", Fill::FromLeft},
                 {"right", Fill::FromRight},
                 {"bottom", Fill::FromBottom},
                 {"top", Fill::FromTop},
                 {"radial", Fill::Radial}});
    bind.Field("fillAmount", fillAmount);
}

} // namespace ox
