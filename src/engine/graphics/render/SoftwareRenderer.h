#pragma once

#include "engine/graphics/render/Frame.h"

namespace ox
{

/// Draws the part of a frame within `area`, on whole pixels, into a bitmap of the frame's size, on the processor alone.
/// A large area is shared out in bands of rows among the worker threads.
/// It filters as a graphics card does, which SDL's own software renderer does not: turned sprites would be jagged.
void RenderInSoftware(const Frame& frame, const Rect& area, Bitmap& target);

} // namespace ox
