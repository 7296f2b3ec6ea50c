/*
 * Lays a sprite along a line by placing it at the start, turning it and setting its drawn size.
 */
#include "battle/board/view/LineSprite.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Geometry.h"

namespace ox
{

void LineSprite::Set(Vec3 start, Vec3 end)
{
    const Vec2 way = end - start;
    node().SetPosition(start);
    node().localRotation = Utility::GetAngle(way) + 90;
    // From (0, 0) to (30, 40) the length is 50, so a weight of 60 gives 60 by 50, or 50 by 60
    // without usingHeight.
    spriteRenderer->drawSize = usingHeight ? Vec2(lineWeight, Length(way)) : Vec2(Length(way), lineWeight);
}

void LineSprite::Bind(Binder& bind)
{
    bind.Field("spriteRenderer", spriteRenderer);
    bind.Field("lineWeight", lineWeight);
    bind.Field("usingHeight", usingHeight);
}

} // namespace ox
