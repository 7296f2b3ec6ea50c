#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Math.h"

namespace ox
{

class SpriteRenderer;

/// Tweens the size at which a sprite is drawn.
Tween DOSize(SpriteRenderer& renderer, Vec2 size, float seconds);

} // namespace ox
