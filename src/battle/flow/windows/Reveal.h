#pragma once

#include "engine/animation/Tweens.h"
#include "engine/graphics/Canvas.h"

namespace ox
{

/// Hides a part of a window and fades it in after `delay` seconds. Taps pass through it until then.
inline Tween Reveal(CanvasGroup& part, float delay, float opacity = 1)
{
    constexpr float FadeSeconds = 0.5f;

    Tween::KillAll(part);
    part.alpha = 0;
    part.blocksRaycasts = false;
    return Sequence(part)
        .AppendInterval(delay)
        .Append(Tweens::Fade(part, opacity, FadeSeconds))
        .AppendCallback([&part] { part.blocksRaycasts = true; });
}

} // namespace ox
