/*
 * Sets the sprite before taking its native size, and counts a missing "SpriteOffset" as 0; `baseY`
 * 10 with offset 5 gives y 15.
 */
#include "battle/flow/hud/UnitPictures.h"

#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "foundations/data/ResourceUnit.h"

namespace ox
{

void ShowPortrait(Image& image, const ResourceUnit& unit, float baseY)
{
    image.sprite = unit.sprite();
    image.SetNativeSize();
    image.node().anchoredPosition.y = baseY + unit.GetValueFloat("SpriteOffset", 0);
}

} // namespace ox
