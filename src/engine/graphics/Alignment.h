#pragma once

#include "engine/scene/Binder.h"

namespace ox
{

/// The attribute "align", as a point from (0, 0), left and bottom, to (1, 1), right and top.
inline void BindAlignment(Binder& bind, Vec2& alignment)
{
    bind.Choice<Vec2>("align", alignment,
                      {{"top-left", {0, 1}},
                       {"top", {0.5f, 1}},
                       {"top-right", {1, 1}},
                       {"left", {0, 0.5f}},
                       {"center", {0.5f, 0.5f}},
                       {"right", {1, 0.5f}},
                       {"bottom-left", {0, 0}},
                       {"bottom", {0.5f, 0}},
                       {"bottom-right", {1, 0}}});
}

} // namespace ox
