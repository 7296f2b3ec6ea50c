#pragma once

#include "engine/core/Math.h"
#include "engine/core/Numbers.h"

// Vectors, board cells and angles. Angles are in degrees.
namespace ox::Utility
{

// Copies of a `Vec2` or `Vec3` with one component changed.
template <class Vector>
[[nodiscard]] Vector SetX(Vector v, float value)
{
    v.x = value;
    return v;
}

template <class Vector>
[[nodiscard]] Vector SetY(Vector v, float value)
{
    v.y = value;
    return v;
}

template <class Vector>
[[nodiscard]] Vector SetZ(Vector v, float value)
{
    v.z = value;
    return v;
}

template <class Vector>
[[nodiscard]] Vector AddX(Vector v, float amount)
{
    v.x += amount;
    return v;
}

template <class Vector>
[[nodiscard]] Vector AddY(Vector v, float amount)
{
    v.y += amount;
    return v;
}

template <class Vector>
[[nodiscard]] Vector MulY(Vector v, float factor)
{
    v.y *= factor;
    return v;
}

inline Vec3 SwapXY(Vec3 v)
{
    return {v.y, v.x, v.z};
}

inline Vec3 ToVector3(Vec2 v)
{
    return {v, 0};
}

inline Vec2 ToVector2(Vec3 v)
{
    return {v.x, v.y};
}

/// `value` held between the bounds; the lower one is tested first.
template <class T>
constexpr T Between(T min, T value, T max)
{
    return Clamp(value, min, max);
}

inline float Pow(float base, float exponent)
{
    return std::pow(base, exponent);
}

/// One step along the longer axis; y wins a tie.
Vec2Int NormalizeDir(Vec2Int offset);
/// The cell as the other side of the board sees it.
Vec2Int ToReversePos(Vec2Int cell);

/// The unit vector towards `to`; zero when the two are the same.
Vec2 GetArrowVector(Vec2 from, Vec2 to);
/// The rotation that aims a picture whose tip points left. It may exceed a full turn.
float GetArrowAngle(Vec2 from, Vec2 to);
/// The angle of the opposite direction, above -180 and up to 180.
float GetAngle(Vec2 direction);

} // namespace ox::Utility
