/*
 * Draws frames with the processor into a picture kept between calls, then converts and copies only
 * the changed boxes to the window's surface. The rest of the picture is not drawn again, so the
 * caller must list all that differs from the frame before, and the whole frame after a change of
 * size, which starts a new picture.
 */
#include "engine/graphics/render/SoftwareRenderer.h"
#include "engine/graphics/window/Presenter.h"

#include <SDL.h>

namespace ox
{
namespace
{

/// Keeps the last picture, and draws and sends only what has changed.
class SoftwarePresenter final : public Presenter
{
public:
    explicit SoftwarePresenter(SDL_Window* window) : _window(window) {}

    Vec2Int pixelSize() const override
    {
        const SDL_Surface* surface = SDL_GetWindowSurface(_window);
        return surface ? Vec2Int(surface->w, surface->h) : Vec2Int(1);
    }

    void Present(const Frame& frame, std::span<const Rect> changed) override
    {
        // Fetched for each frame, since SDL replaces the surface when the window changes its size.
        SDL_Surface* surface = SDL_GetWindowSurface(_window);
        // A frame made for another window size is dropped, as its boxes could reach past the
        // surface.
        if (!surface || pixelSize() != frame.size)
            return;
        if (_picture.size() != frame.size)
            _picture = Bitmap(frame.size);

        std::vector<SDL_Rect> areas;
        for (const Rect& box : changed)
        {
            RenderInSoftware(frame, box, _picture);
            areas.push_back(CopyTo(*surface, box));
        }
        SDL_UpdateWindowSurfaceRects(_window, areas.data(), static_cast<int>(areas.size()));
    }

private:
    SDL_Rect CopyTo(SDL_Surface& surface, const Rect& box) const
    {
        const Vec2Int corner = box.min;
        const Vec2Int size = box.size();
        const SDL_Rect area{corner.x, corner.y, size.x, size.y};
        // Rows lie a pitch apart: with a pitch of 3200 bytes and 4 bytes a pixel, a box at (10, 2)
        // starts at byte 6440.
        auto* target =
            static_cast<Uint8*>(surface.pixels) + area.y * surface.pitch + area.x * surface.format->BytesPerPixel;
        SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_XRGB8888, _picture.Row(area.y) + area.x, _picture.pitch(),
                          surface.format->format, target, surface.pitch);
        return area;
    }

    SDL_Window* _window;
    Bitmap _picture{Vec2Int(0)};
};

} // namespace

std::unique_ptr<Presenter> Presenter::InSoftware(SDL_Window* window)
{
    // Left alone, SDL would load OpenGL merely to show the finished picture.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwarePresenter>(window);
}

} // namespace ox
