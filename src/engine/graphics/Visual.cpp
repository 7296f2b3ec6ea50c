#include "engine/graphics/Visual.h"

#include "engine/scene/Binder.h"

namespace ox
{

void Visual::Bind(Binder& bind)
{
    bind.Field("color", color);
}

} // namespace ox
