/*
 * Builds a tween that starts from the size the renderer reports and writes its steps to
 * `drawSize`.
 */
#include "foundations/ui/sprites/SpriteTweens.h"

#include "engine/graphics/SpriteRenderer.h"

namespace ox
{

Tween DOSize(SpriteRenderer& renderer, Vec2 size, float seconds)
{
    return Tween::To(
        renderer, [&renderer] { return renderer.size(); }, [&renderer](Vec2 drawn) { renderer.drawSize = drawn; }, size,
        seconds);
}

} // namespace ox
