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

    /// Stretches it over a blank bitmap, on any thread. A drawing that cannot be rendered is logged.
    void Rasterize(Bitmap& bitmap) const;
};

} // namespace ox
