#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_int2.hpp>

#include <cmath>
#include <numbers>

namespace ox
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2Int = glm::ivec2;

inline constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180;
inline constexpr float RadiansToDegrees = 180 / std::numbers::pi_v<float>;

inline float Length(Vec2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

/// The unit vector along `v`; zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v)
{
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2(0);
}

/// An upright rectangle, y up.
struct Rect
{
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& o) const
    {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// Scale, rotation and shift in the plane, with a depth that only adds up.
struct Affine
{
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};
    float z = 0;

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The upright box around a rectangle's corners.
    Rect Bounds(const Rect& rect) const
    {
        const Vec2 half = rect.size() * 0.5f;
        const Vec2 reach(std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                         std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y));
        const Vec2 center = Point(rect.center());
        return {center - reach, center + reach};
    }

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin), z + inner.z};
    }

    /// A transform scaled to nothing has no inverse; it maps every point to zero.
    Affine Inverse() const
    {
        const float determinant = Determinant();
        const float factor = determinant != 0 ? 1 / determinant : 0;
        Affine inverse{Vec2(yAxis.y, -xAxis.y) * factor, Vec2(-yAxis.x, xAxis.x) * factor, Vec2(0), -z};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

} // namespace ox
