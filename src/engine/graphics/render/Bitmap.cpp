/*
 * Holds premultiplied pixels and their gutter in one block, and draws on or recolours them in
 * place. `ExtendEdges` overwrites whatever `Draw` left in the gutter. The recolouring passes cover
 * the gutter too, pixel by pixel, so they may run before or after it.
 */
#include "engine/graphics/render/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

namespace ox
{
namespace
{

std::uint64_t lastId = 0;

} // namespace

// `bytes()` reads `_size`, so `_size` has to stay declared before `_memory`.
Bitmap::Bitmap(Vec2Int size, Pixel fill) : _id(++lastId), _size(size), _memory(bytes())
{
    if (fill != 0)
        std::ranges::fill(pixels(), fill);
}

void Bitmap::Draw(const std::function<void(cairo_t*)>& draw)
{
    // Fresh memory that is read before it is written, as blending does, has to be mapped twice.
    std::ranges::fill(pixels(), 0);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels().data()), CAIRO_FORMAT_ARGB32,
                                            stride(), _size.y + 2 * Gutter, pitch());
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface), cairo_destroy);
    // The context holds its own reference, so the surface lives until `cairo` is destroyed.
    cairo_surface_destroy(surface);
    cairo_translate(cairo.get(), Gutter, Gutter);
    draw(cairo.get());
}

void Bitmap::ExtendEdges()
{
    for (int y = 0; y < _size.y; ++y)
    {
        Pixel* row = Row(y);
        row[-1] = row[0];
        row[_size.x] = row[_size.x - 1];
    }
    // The sides come first: these rows are copied gutter included, which fills the corners too.
    std::copy_n(Row(0) - Gutter, stride(), Row(-1) - Gutter);
    std::copy_n(Row(_size.y - 1) - Gutter, stride(), Row(_size.y) - Gutter);
}

void Bitmap::MakeGray()
{
    for (Pixel& pixel : pixels())
    {
        const auto gray = static_cast<Pixel>(Luminance(pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff));
        pixel = (pixel & 0xff000000) | gray * 0x010101;
    }
}

void Bitmap::MakeSilhouette()
{
    // Alpha goes into every channel, which is premultiplied white: 0x80402010 becomes 0x80808080.
    for (Pixel& pixel : pixels())
        pixel = (pixel >> 24) * 0x01010101;
}

} // namespace ox
