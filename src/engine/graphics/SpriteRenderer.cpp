#include "engine/graphics/SpriteRenderer.h"

#include "engine/core/Numbers.h"
#include "engine/graphics/Appearance.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Binder.h"

#include <algorithm>

namespace ox
{
namespace
{

/// In the sprite's own units.
constexpr float OutlineWidth = 3;
constexpr int OutlineCopies = 8;
/// Sprites larger than this are scenery, which is better sharp; smaller ones move, and are better smooth.
constexpr float ScenerySize = 256;

void DrawOutline(Painter painter, Picture sprite, const Rect& rect, Color color)
{
    painter.look = Painter::Look::Silhouette;
    for (int i = 0; i < OutlineCopies; ++i)
    {
        const float angle = 360 * DegreesToRadians * i / OutlineCopies;
        painter.Within({.origin = Vec2(std::cos(angle), std::sin(angle)) * OutlineWidth}).Draw(sprite, rect, color);
    }
}

/// Moves a colour towards the grey of its brightest channel, until `strength` of its hue is left.
Color Paled(Color color, float strength)
{
    const float brightest = std::max({color.r, color.g, color.b});
    const auto paled = [=](float channel) { return channel + (brightest - channel) * (1 - strength); };
    return {paled(color.r), paled(color.g), paled(color.b), color.a};
}

} // namespace

void SpriteRenderer::Paint(Painter& nodePainter, const Rect&) const
{
    Painter painter = flipX || flipY ? nodePainter.Within({{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}) : nodePainter;
    const Rect rect{-size() * sprite.pivot(), size() * (1.0f - sprite.pivot())};
    painter.snap = std::max(rect.width(), rect.height()) > ScenerySize;
    if (outline)
        DrawOutline(painter, sprite, rect, outline->WithAlpha(outline->a * color.a));

    // The flash takes its share of the colour away from the picture and adds it back as light.
    const float flash = Clamp01(flashAmount);
    painter.Draw(sprite, rect, (Paled(color, tintStrength) * (1 - flash)).WithAlpha(color.a));
    if (flash > 0)
    {
        painter.look = Painter::Look::Silhouette;
        painter.additive = true;
        painter.Draw(sprite, rect, flashColor.WithAlpha(flash * color.a));
    }
}

bool SpriteRenderer::Describe(Appearance& appearance) const
{
    appearance.Add(color, sprite, flipX, flipY, drawSize, tintStrength, flashColor, flashAmount, outline);
    return true;
}

std::optional<Rect> SpriteRenderer::Extent(const Rect&) const
{
    // Either way up, and with room for the outline.
    const Vec2 pivot = sprite.pivot();
    const Vec2 reach = size() * Vec2(std::max(pivot.x, 1 - pivot.x), std::max(pivot.y, 1 - pivot.y)) + OutlineWidth;
    return Rect{-reach, reach};
}

void SpriteRenderer::Bind(Binder& bind)
{
    Visual::Bind(bind);
    bind.Field("sprite", sprite);
    bind.Field("sortingOrder", sortingOrder);
    bind.Field("flipX", flipX);
    bind.Field("flipY", flipY);
    bind.Field("drawSize", drawSize);
    bind.Field("tintStrength", tintStrength);
}

} // namespace ox
