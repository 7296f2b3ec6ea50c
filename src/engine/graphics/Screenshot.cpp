/*
 * Composes the present frame, renders it in software into a bitmap, and lets callers sample that
 * bitmap or save it as a PNG. The transform is captured with the pixels, so `At` stays right after
 * the screen is resized.
 */
#include "engine/graphics/Screenshot.h"

#include "engine/core/Numbers.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/render/SoftwareRenderer.h"

#include <cairo.h>

#include <filesystem>
#include <stdexcept>

namespace ox
{

Screenshot Screenshot::Take()
{
    const Frame frame = Frame::Compose();
    Screenshot shot;
    shot._bitmap = std::make_shared<Bitmap>(frame.size);
    shot._screenToPixels = Screen::toPixels();
    RenderInSoftware(frame, {Vec2(0), frame.size}, *shot._bitmap);
    return shot;
}

void Screenshot::Save(const std::string& path)
{
    // Made absolute first, since a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const Screenshot shot = Take();
    Bitmap& bitmap = *shot._bitmap;
    // The surface borrows the bitmap's memory, so `shot` must outlive it.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Row(0)), CAIRO_FORMAT_RGB24,
                                            bitmap.size().x, bitmap.size().y, bitmap.pitch());
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path + ": " + cairo_status_to_string(status));
}

Color Screenshot::At(Vec2 screenPoint) const
{
    const Vec2 pixel = _screenToPixels.Point(screenPoint);
    // The point y = 0 maps to one row past the last, so clamping is needed even for points on the
    // screen's edge.
    const Vec2Int last = _bitmap->size() - 1;
    return Color::Hex(_bitmap->Row(Clamp(ToInt(pixel.y), 0, last.y))[Clamp(ToInt(pixel.x), 0, last.x)]);
}

} // namespace ox
