#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/graphics/Picture.h"

#include <string>

namespace ox
{
class Dropdown;
class Image;
class Node;
class Text;
class Visual;
} // namespace ox

// Rectangles and pictures on a canvas, and the canvas's scale.
namespace ox::Utility
{

/// Moves one edge to that distance inside its anchor.
void SetTop(Node& node, float top);
void SetBottom(Node& node, float bottom);

/// -1 without a picture.
float GetWidth(Picture sprite);
float GetHeight(Picture sprite);
/// Sizes the image to its picture times `scale`; nothing without a picture.
void MakeOriginSize(Image& image, float scale = 1);
void SetAlpha(Visual& visual, float alpha);
void SetColor(Visual& visual, Color color);
/// Also enables the image, unless the picture is missing and the flag is set.
void SetSprite(Image& image, Picture sprite, bool disableWhenSpriteNull);
/// Fits the label's rectangle to its text on the chosen axes now, adding a `TextFitter` if it has none.
void TextFit(Text& label, bool fitX, bool fitY);
/// The chosen option. Throws std::out_of_range when there is none.
const std::string& GetValue(const Dropdown& dropdown);

/// How a canvas is fitted to a screen.
struct CanvasScaler
{
    enum class Match
    {
        WidthOrHeight,
        Expand,
        Shrink,
    };

    Vec2 referenceResolution{720, 1280};
    Match match = Match::WidthOrHeight;
    /// 0 follows the width, 1 the height.
    float matchWeight = 0;
};

/// Screen units per canvas unit on a screen of that size.
float GetScale(int width, int height, const CanvasScaler& scaler = {});
/// The same for the present screen. Screen points are measured in canvas units, so this comes to 1.
float GetScale();
/// From a screen point to canvas units.
Vec2 ScaleResolution(Vec2 target);
/// Moves a panel's top-left corner, in canvas units, so that the panel stays on screen.
Vec2 ClampResolution(Vec2 target, Vec2 panelSize);

} // namespace ox::Utility
