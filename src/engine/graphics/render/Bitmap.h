#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/render/PixelMemory.h"

#include <cstdint>
#include <functional>
#include <span>

using cairo_t = struct _cairo;

namespace ox
{

/// 0xAARRGGBB, the colours already multiplied by the alpha: filtering such pixels leaves no dark fringes.
using Pixel = std::uint32_t;

/// A grid of pixels, y down, inside a gutter one pixel wide, so that filtering at its edge never reads a stranger.
class Bitmap
{
public:
    static constexpr int Gutter = 1;

    explicit Bitmap(Vec2Int size, Pixel fill = 0);

    /// No two bitmaps made in one program share it.
    std::uint64_t id() const { return _id; }
    Vec2Int size() const { return _size; }
    /// Pixels from one row to the next.
    int stride() const { return _size.x + 2 * Gutter; }
    int pitch() const { return stride() * static_cast<int>(sizeof(Pixel)); }
    std::size_t bytes() const { return pixelCount() * sizeof(Pixel); }

    /// The row's first pixel. The gutter lies at -1 and at the size, in both directions.
    const Pixel* Row(int y) const { return pixels().data() + (y + Gutter) * stride() + Gutter; }
    Pixel* Row(int y) { return pixels().data() + (y + Gutter) * stride() + Gutter; }

    /// Wipes it and lets Cairo draw on it, gutter included.
    void Draw(const std::function<void(cairo_t*)>& draw);
    /// Fills the gutter with copies of the outermost pixels.
    void ExtendEdges();
    void MakeGray();
    /// Keeps the shape and turns it white.
    void MakeSilhouette();

private:
    /// Gutter included.
    std::size_t pixelCount() const { return static_cast<std::size_t>(stride()) * (_size.y + 2 * Gutter); }
    std::span<Pixel> pixels() const { return {static_cast<Pixel*>(_memory.data()), pixelCount()}; }

    std::uint64_t _id;
    Vec2Int _size;
    PixelMemory _memory;
};

/// How bright a colour looks, on the scale of its channels.
constexpr float Luminance(float red, float green, float blue)
{
    return 0.299f * red + 0.587f * green + 0.114f * blue;
}

} // namespace ox
