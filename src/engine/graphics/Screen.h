#pragma once

#include "engine/core/Math.h"

#include <string>

namespace ox
{

class Node;

/// The part of the window that the game fills. Screen points are canvas units from its lower-left corner, whatever the
/// window's size in pixels, so a screen canvas has the scale 1.
namespace Screen
{

inline constexpr float Width = 720;
/// At 9:16. A taller window gives more height; a wider one gets side bars.
inline constexpr float BaseHeight = 1280;

Vec2 size();
Rect safeArea();

/// Between a screen point and the space of this node's `position`: the screen under a screen canvas, else the world.
Vec2 ToSpaceOf(const Node& node, Vec2 screenPoint);
Vec2 FromSpaceOf(const Node& node, Vec2 point);

/// The size of the output in pixels; the window sets it, and so may a test.
void SetPixelSize(Vec2Int pixels);
Vec2Int pixelSize();
/// From screen points to the output's pixels, which count from its upper-left corner.
Affine toPixels();

} // namespace Screen

namespace Clipboard
{
std::string text();
void SetText(const std::string& text);
} // namespace Clipboard

} // namespace ox
