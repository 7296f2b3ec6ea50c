#pragma once

#include "engine/animation/Tween.h"

namespace ox
{

class Image;

/// Squeezes a lit image into a streak that fades: how the lobby marks a line whose value has just improved.
Sequence StreakAway(Image& image);

} // namespace ox
