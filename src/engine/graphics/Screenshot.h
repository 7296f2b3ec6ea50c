#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace ox
{

class Bitmap;

/// The running scene as it looks now, at the screen's pixel size. It needs no window and no display.
class Screenshot
{
public:
    static Screenshot Take();
    /// Takes one and writes it as a PNG, making its folder when needed. Throws when it cannot be written.
    static void Save(const std::string& path);

    /// The colour at a screen point.
    Color At(Vec2 screenPoint) const;

private:
    std::shared_ptr<Bitmap> _bitmap;
    Affine _screenToPixels;
};

} // namespace ox
