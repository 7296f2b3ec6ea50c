#pragma once

namespace ox
{

class Image;
class ResourceUnit;

/// Shows a unit's card picture at its own size, lifted from `baseY` by the record's "SpriteOffset".
void ShowPortrait(Image& image, const ResourceUnit& unit, float baseY = 0);

} // namespace ox
