/*
 * Adds the pointer and grayscale settings to those that Visual binds first.
 */
#include "engine/graphics/Graphic.h"

#include "engine/scene/Binder.h"

namespace ox
{

void Graphic::Bind(Binder& bind)
{
    Visual::Bind(bind);
    bind.Field("raycastTarget", raycastTarget);
    bind.Field("grayscale", grayscale);
}

} // namespace ox
