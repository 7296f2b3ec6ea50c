/*
 * Maps a canvas of fixed width onto an output of whatever pixel size, and reads and writes the
 * clipboard. Only the pixel size is stored; the scale, canvas height and side bars are worked out
 * from it on each call, so SetPixelSize has just the canvases to refit.
 */
#include "engine/graphics/Screen.h"

#include "engine/core/Process.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <SDL.h>

#include <algorithm>

namespace ox
{
namespace
{

struct Output
{
    Vec2Int pixels{Screen::Width, Screen::BaseHeight};
};

/// Stands in for the desktop's clipboard while there is no window.
struct PrivateClipboard
{
    std::string text;
};

float PixelsPerPoint()
{
    const Vec2 pixels = Screen::pixelSize();
    // The smaller ratio keeps the whole canvas visible: 1440 by 1280 pixels give min(2, 1) = 1.
    return std::min(pixels.x / Screen::Width, pixels.y / Screen::BaseHeight);
}

} // namespace

Vec2 Screen::size()
{
    const Vec2 pixels = pixelSize();
    // 1080 by 2400 pixels give a height of 1600; 1440 by 1280 would give 640, so the base height
    // holds.
    return {Width, std::max(BaseHeight, pixels.y * Width / pixels.x)};
}

Rect Screen::safeArea()
{
    return {Vec2(0), size()};
}

Vec2 Screen::ToSpaceOf(const Node& node, Vec2 screenPoint)
{
    return Canvas::IsOnScreen(node) ? screenPoint : Camera::MainView().Inverse().Point(screenPoint);
}

Vec2 Screen::FromSpaceOf(const Node& node, Vec2 point)
{
    return Canvas::IsOnScreen(node) ? point : Camera::MainView().Point(point);
}

void Screen::SetPixelSize(Vec2Int pixels)
{
    // At least 1 each way, because `size` divides by the width.
    Process::Get<Output>().pixels = {std::max(pixels.x, 1), std::max(pixels.y, 1)};
    for (Canvas* canvas : Scene::root().GetAllInChildren<Canvas>(true))
        canvas->FitToScreen();
}

Vec2Int Screen::pixelSize()
{
    return Process::Get<Output>().pixels;
}

Affine Screen::toPixels()
{
    const Vec2 pixels = pixelSize();
    const float scale = PixelsPerPoint();
    const float sideBar = std::round((pixels.x - Width * scale) / 2);
    // Flips y: with 1440 by 1280 pixels, the point (0, 0) lands on (360, 1280).
    return {{scale, 0}, {0, -scale}, {sideBar, pixels.y}};
}

std::string Clipboard::text()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return Process::Get<PrivateClipboard>().text;
    // SDL hands over this memory, which must go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetClipboardText(text.c_str());
    else
        Process::Get<PrivateClipboard>().text = text;
}

} // namespace ox
