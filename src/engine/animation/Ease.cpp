/*
 * Maps the passed share of time to an eased share of the way. Only the In curves and the sine have
 * formulas here; the Out and InOut cases call back into Eased with an In curve and turn or halve
 * the result.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace ox
{
namespace
{

/// Gives a swing of a tenth of the way.
constexpr float Overshoot = 1.70158f;

// InQuad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375, so the fast part comes first.
float Mirrored(Ease in, float t)
{
    return 1 - Eased(in, 1 - t);
}

float BothWays(Ease in, float t)
{
    return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t)
{
    // The formulas alone miss the ends: InExpo would give 2^-10 at 0.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0.0f : 1.0f;

    switch (ease)
    {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return t * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::InExpo:
        return std::exp2(10 * (t - 1));
    // Below zero until t passes about 0.63, so the value first backs away from the goal.
    case Ease::InBack:
        return t * t * ((Overshoot + 1) * t - Overshoot);
    case Ease::OutQuad:
        return Mirrored(Ease::InQuad, t);
    case Ease::OutCubic:
        return Mirrored(Ease::InCubic, t);
    case Ease::OutExpo:
        return Mirrored(Ease::InExpo, t);
    case Ease::OutBack:
        return Mirrored(Ease::InBack, t);
    case Ease::InOutQuad:
        return BothWays(Ease::InQuad, t);
    case Ease::InOutCubic:
        return BothWays(Ease::InCubic, t);
    case Ease::InOutSine:
        return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    }
    return t;
}

} // namespace ox
