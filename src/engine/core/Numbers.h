#pragma once

#include <cmath>
#include <limits>

namespace ox
{
/// Cuts the fraction off. Values beyond the range of int give its nearest end; NaN gives 0.
constexpr int ToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max())
        return Limits::max();
    if (value > Limits::min())
        return static_cast<int>(value);
    return value < 0 ? Limits::min() : 0;
}

/// The sum, held to the range of int.
constexpr int SaturatingAdd(int a, int b)
{
    return ToInt(static_cast<double>(a) + b);
}

/// Halves go to the even neighbour: 0.5 gives 0 and 1.5 gives 2.
inline int RoundToInt(double value)
{
    return ToInt(std::nearbyint(value));
}

inline int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}

inline int FloorToInt(double value)
{
    return ToInt(std::floor(value));
}

/// Unlike std::clamp, this is defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

/// The value at `t` between `from` and `to`, with `t` held to 0..1.
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, 0 to 1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Equal to within a millionth of the larger magnitude.
inline bool Approximately(float a, float b)
{
    const float tolerance = 1e-6f * std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::fmax(tolerance, std::numeric_limits<float>::min());
}
} // namespace ox
