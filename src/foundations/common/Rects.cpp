/*
 * Adjusts rectangles, pictures and labels on their nodes, and converts between screen and canvas
 * units. The scale functions form a chain: `ClampResolution` uses `ScaleResolution`, which divides
 * by the present screen's `GetScale`.
 */
#include "foundations/common/Rects.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Dropdown.h"
#include "foundations/common/Geometry.h"
#include "foundations/ui/layout/Fitters.h"

#include <algorithm>

namespace ox::Utility
{

void SetTop(Node& node, float top)
{
    // The offset is measured upwards from the anchor, so a distance inwards from the top is
    // negative: 10 is stored as -10. The bottom edge needs no such change of sign.
    node.SetOffsets(node.offsetMin(), SetY(node.offsetMax(), -top));
}

void SetBottom(Node& node, float bottom)
{
    node.SetOffsets(SetY(node.offsetMin(), bottom), node.offsetMax());
}

float GetWidth(Picture sprite)
{
    return sprite ? sprite.size().x : -1;
}

float GetHeight(Picture sprite)
{
    return sprite ? sprite.size().y : -1;
}

void MakeOriginSize(Image& image, float scale)
{
    if (image.sprite)
        image.node().sizeDelta = image.sprite.size() * scale;
}

void SetAlpha(Visual& visual, float alpha)
{
    visual.color.a = alpha;
}

void SetColor(Visual& visual, Color color)
{
    visual.color = color;
}

void SetSprite(Image& image, Picture sprite, bool disableWhenSpriteNull)
{
    image.sprite = sprite;
    // With the flag off, a missing picture still leaves the image enabled.
    image.SetEnabled(sprite || !disableWhenSpriteNull);
}

void TextFit(Text& label, bool fitX, bool fitY)
{
    // An existing fitter is reused, and its axes are overwritten by those given here.
    auto& fitter = label.node().GetOrAdd<TextFitter>();
    fitter.fitX = fitX;
    fitter.fitY = fitY;
    fitter.Fit();
}

const std::string& GetValue(const Dropdown& dropdown)
{
    return dropdown.options().at(dropdown.value());
}

float GetScale(int width, int height, const CanvasScaler& scaler)
{
    const Vec2 ratio = Vec2(width, height) / scaler.referenceResolution;
    // The smaller ratio makes the whole reference area fit on the screen; the larger one, below,
    // makes it cover the screen.
    if (scaler.match == CanvasScaler::Match::Expand)
        return std::min(ratio.x, ratio.y);
    if (scaler.match == CanvasScaler::Match::Shrink)
        return std::max(ratio.x, ratio.y);
    // A geometric blend of the two ratios: 4 and 1 at weight 0.5 give 2 * 1 = 2. At weight 0 only
    // the width counts.
    return Pow(ratio.x, 1 - scaler.matchWeight) * Pow(ratio.y, scaler.matchWeight);
}

float GetScale()
{
    return GetScale(RoundToInt(Screen::size().x), RoundToInt(Screen::size().y));
}

Vec2 ScaleResolution(Vec2 target)
{
    return target / GetScale();
}

Vec2 ClampResolution(Vec2 target, Vec2 panelSize)
{
    const Vec2 canvas = ScaleResolution(Screen::size());
    // The corner is the top-left one and y points up, so y needs the panel's height as its lower
    // bound. On a 720 by 1280 canvas, a 200 by 100 panel may have x from 0 to 520 and y from 100
    // to 1280.
    return {Clamp(target.x, 0.0f, canvas.x - panelSize.x), Clamp(target.y, panelSize.y, canvas.y)};
}

} // namespace ox::Utility
