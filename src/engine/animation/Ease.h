#pragma once

namespace ox
{

enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    InExpo,
    OutExpo,
    InOutSine,
    InBack,
    OutBack,
};

/// The share of the way that is done when the share `t` of the time has passed. Exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

} // namespace ox
