/*
 * Turns a frame's patches into textured triangles that SDL's renderer draws. OnGpu first decides
 * whether the machine is fit for that, and gives null if not. Present clears the window and adds
 * the patches in the frame's order, gathering vertices and indices until the texture or the clip
 * changes; Flush then draws what was gathered. Every frame is drawn whole, so the list of changed
 * areas goes unused.
 */
#include "engine/graphics/window/Atlas.h"
#include "engine/graphics/window/Presenter.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <unistd.h>

namespace ox
{
namespace
{

using RendererHandle = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

SDL_Color ToSdl(Pixel pixel)
{
    // From its highest byte down, a pixel holds alpha, red, green and blue: 0xFF102030 becomes
    // {0x10, 0x20, 0x30, 0xFF}.
    const auto byte = [pixel](int shift) { return static_cast<Uint8>(pixel >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

/// Asking OpenGL itself would load its emulation where there is none: a fifth of a second, and 65 MiB for good.
bool MayHaveGraphicsCard()
{
    constexpr std::array Devices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    return std::ranges::any_of(Devices, [](const char* device) { return access(device, F_OK) == 0; });
}

/// OpenGL without a graphics card costs over ten times the processor time of our own software renderer.
bool IsEmulated()
{
    if (!SDL_GL_GetCurrentContext())
        return false;
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

/// Draws each run of patches that share a texture and a clip in one call.
class GpuPresenter final : public Presenter
{
public:
    explicit GpuPresenter(RendererHandle renderer) : _renderer(std::move(renderer)), _atlas(_renderer.get()) {}

    Vec2Int pixelSize() const override
    {
        // Stands as 1 by 1 if SDL fails without writing a size.
        Vec2Int size(1);
        SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
        return size;
    }

    void Present(const Frame& frame, std::span<const Rect>) override
    {
        _atlas.BeginFrame();
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(_renderer.get());
        for (const Patch& patch : frame.patches)
            Add(patch);
        // No other patch follows to set off the drawing of the last run.
        Flush();
        SDL_RenderPresent(_renderer.get());
    }

    void ForgetTextures() override { _atlas.Clear(); }

private:
    void Add(const Patch& patch)
    {
        const Atlas::Place& place = _atlas.Find(*patch.bitmap);
        // What was gathered so far belongs to the old texture and clip, so it is drawn before they
        // change.
        if (place.texture != _texture || patch.clip != _clip)
            Flush();
        _texture = place.texture;
        _clip = patch.clip;

        // Two triangles that share corners 0 and 2. They count from the vertices already gathered,
        // so this comes before the patch's own are added: the second patch of a run gets 4, 5, 6,
        // 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            _indices.push_back(static_cast<int>(_vertices.size()) + corner);
        for (const Vec2 corner : patch.corners)
        {
            // Texture coordinates run from 0 to 1: texel (32, 16) of a bitmap placed at (64, 0) in
            // a 256 by 256 texture gives (0.375, 0.0625).
            const Vec2 texel = (place.corner + patch.TexelAt(corner)) / place.textureSize;
            _vertices.push_back({{corner.x, corner.y}, ToSdl(patch.tint), {texel.x, texel.y}});
        }
    }

    void Flush()
    {
        // Nothing is gathered yet when a frame's first patch differs from the last one of the
        // frame before.
        if (_texture && !_indices.empty())
        {
            const Vec2Int corner = _clip.min;
            const Vec2Int size = _clip.size();
            const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
            SDL_RenderSetClipRect(_renderer.get(), &clip);
            SDL_RenderGeometry(_renderer.get(), _texture, _vertices.data(), static_cast<int>(_vertices.size()),
                               _indices.data(), static_cast<int>(_indices.size()));
        }
        _vertices.clear();
        _indices.clear();
    }

    // Declared before the atlas, which is built from it and must be destroyed first.
    RendererHandle _renderer;
    Atlas _atlas;
    SDL_Texture* _texture = nullptr;
    Rect _clip;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace

std::unique_ptr<Presenter> Presenter::OnGpu(SDL_Window* window)
{
    const char* chosenDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosenDriver ? SDL_strcasecmp(chosenDriver, "software") == 0 : !MayHaveGraphicsCard())
        return nullptr;
    RendererHandle renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                            SDL_DestroyRenderer);
    // Setting the blend mode is also a test: it fails when the renderer does not support that
    // mode.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), Atlas::blendMode()) != 0)
        return nullptr;
    // There is a context to ask only once the renderer exists. A driver chosen by hint is kept
    // even when it is emulated.
    if (!chosenDriver && IsEmulated())
        return nullptr;
    return std::make_unique<GpuPresenter>(std::move(renderer));
}

} // namespace ox
