#pragma once

#include "engine/core/Numbers.h"

namespace ox
{

/// A percentage of the tables as a share: 25 gives 0.25.
constexpr float Percent(int percent)
{
    return static_cast<float>(percent) / 100;
}

/// That share of an amount, in single precision, with halves to the even number.
inline int ShareOf(float share, int amount)
{
    return RoundToInt(share * static_cast<float>(amount));
}

} // namespace ox
