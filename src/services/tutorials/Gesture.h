#pragma once

#include "engine/scene/Node.h"

namespace ox
{

/// What a tutorial page shows the player how to do: tap `from`, or drag from there to `to`. Empty for nothing.
struct Gesture
{
    Ref<Node> from;
    Ref<Node> to;
};

} // namespace ox
