#pragma once

#include "engine/graphics/render/Frame.h"

#include <memory>
#include <span>

struct SDL_Window;

namespace ox
{

/// Puts frames into a window.
class Presenter
{
public:
    /// Null when the machine has no graphics card. SDL_RENDER_DRIVER, "opengl" or "software", overrules that.
    static std::unique_ptr<Presenter> OnGpu(SDL_Window* window);
    static std::unique_ptr<Presenter> InSoftware(SDL_Window* window);

    virtual ~Presenter() = default;

    virtual Vec2Int pixelSize() const = 0;
    /// Outside `changed`, the frame is the same as the one before.
    virtual void Present(const Frame& frame, std::span<const Rect> changed) = 0;
    /// For when the device has lost its textures.
    virtual void ForgetTextures() {}
};

} // namespace ox
