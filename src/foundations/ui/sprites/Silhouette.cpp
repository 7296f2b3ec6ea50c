/*
 * Builds the one-coloured copy from which outlines and flashes are made; choosing its colour is
 * left to the caller.
 */
#include "foundations/ui/sprites/Silhouette.h"

#include "engine/scene/Node.h"

namespace ox
{

SpriteRenderer& MakeSilhouette(const SpriteRenderer& original, std::string name, float depth)
{
    auto& copy = Node::Create(std::move(name), &original.node()).Add<SpriteRenderer>();
    copy.node().localZ = depth;
    copy.sprite = original.sprite;
    copy.sortingOrder = original.sortingOrder;
    copy.flipX = original.flipX;
    copy.flipY = original.flipY;
    copy.drawSize = original.drawSize;
    // At full strength the flash colour hides the picture's own, leaving its shape.
    copy.flashAmount = 1;
    return copy;
}

} // namespace ox
