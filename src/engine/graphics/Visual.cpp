/*
 * Keeps frames right for visuals that override nothing: they are repainted every time and never
 * culled by extent.
 */
#include "engine/graphics/Visual.h"

#include "engine/scene/Binder.h"

namespace ox
{

bool Visual::Describe(Appearance&) const
{
    return false;
}

std::optional<Rect> Visual::Extent(const Rect&) const
{
    return std::nullopt;
}

void Visual::Bind(Binder& bind)
{
    bind.Field("color", color);
}

} // namespace ox
