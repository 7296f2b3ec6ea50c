#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <array>

namespace ox
{

/// Four points in order around a convex shape.
using Corners = std::array<Vec2, 4>;

inline Corners CornersOf(const Rect& rect, const Affine& transform)
{
    return {transform.Point(rect.min), transform.Point({rect.max.x, rect.min.y}), transform.Point(rect.max),
            transform.Point({rect.min.x, rect.max.y})};
}

inline Rect Union(const Rect& a, const Rect& b)
{
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// Empty, and possibly inside out, when the two do not meet.
inline Rect Intersection(const Rect& a, const Rect& b)
{
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

inline bool IsEmpty(const Rect& rect)
{
    return !(rect.width() > 0 && rect.height() > 0);
}

inline Rect BoundsOf(const Corners& corners)
{
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners)
        bounds = Union(bounds, {corner, corner});
    return bounds;
}

/// The nearest pixel corner. Layouts often land on exact halves; the bias keeps rounding errors from splitting those.
inline Vec2 SnapToPixel(Vec2 point)
{
    constexpr float Half = 0.51f;
    return {std::floor(point.x + Half), std::floor(point.y + Half)};
}

} // namespace ox
