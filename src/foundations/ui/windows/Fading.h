#pragma once

#include "engine/animation/Tween.h"
#include "engine/graphics/Canvas.h"

namespace ox::Fading
{

// Windows and overlays come and go by these. Each stops the group's other tweens, so a window that is opened again
// while it fades out stays open.

inline constexpr float DefaultSeconds = 0.3f;

/// Activates the group's node and fades it in from nothing.
Tween In(CanvasGroup& group, float seconds = DefaultSeconds);
/// Fades the group out, deactivates its node and calls `then`. For a node that is hidden already, it only calls `then`.
Tween Out(CanvasGroup& group, float seconds = DefaultSeconds, Callback<> then = {});
/// `In` or `Out`: all that a scene's `ShowLoading` has to do.
void Show(CanvasGroup& group, bool shown);

} // namespace ox::Fading
