#pragma once

#include "engine/graphics/render/Bitmap.h"

#include <string>

namespace ox
{

/// What a picture's file says about it. The drawing itself is read only when it is rasterised.
struct PictureData
{
    std::string name;
    /// Its number in the bitmap cache.
    std::uint64_t source = 0;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Insets slice;

    /// Stretched to that many pixels. A drawing that cannot be rendered is logged and comes out blank.
    Bitmap Rasterize(Vec2Int pixels) const;
};

} // namespace ox
