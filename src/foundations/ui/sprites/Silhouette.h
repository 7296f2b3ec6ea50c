#pragma once

#include "engine/graphics/SpriteRenderer.h"

#include <string>

namespace ox
{

/// Makes a child of the sprite's node that draws the same picture, `depth` behind it, in one plain colour.
SpriteRenderer& MakeSilhouette(const SpriteRenderer& original, std::string name, float depth);

} // namespace ox
