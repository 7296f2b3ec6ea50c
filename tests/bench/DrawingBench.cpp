/*
 * Measures what drawing a crowded battle costs the game, next to SDL drawing about the same quads
 * by itself. The battle is reached first, then the window opens and one second runs untimed. After
 * that each iteration steps the game, composes the frame once more and hands its patches to the
 * bare renderer. The game keeps its own timings, the bare ones are gathered here, and the counters
 * give the means of both.
 */
#include "bench/TimedGame.h"
#include "engine/graphics/Screen.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace ox::bench
{
namespace
{

constexpr int DrawnFrames = 240;
constexpr Vec2Int WindowSize{720, 1280};

/// The yardstick: SDL's renderer alone, in a window of its own, with the driver that SDL_RENDER_DRIVER names.
class BareSdl
{
public:
    BareSdl()
        : _window(SDL_CreateWindow("Bare SDL", WindowSize.x, 0, WindowSize.x, WindowSize.y, 0), SDL_DestroyWindow),
          _renderer(SDL_CreateRenderer(_window.get(), -1, 0), SDL_DestroyRenderer)
    {
        // One check serves for both handles, since SDL makes no renderer for a null window.
        if (!_renderer)
            throw std::runtime_error(SDL_GetError());
    }

    /// The milliseconds for one upright, untinted quad for each patch, of its size and from its texels.
    double Draw(const Frame& frame)
    {
        // The quads, and with them any texture not yet uploaded, are prepared before the stopwatch
        // starts, so the figure holds just clearing, copying and presenting.
        std::vector<Quad> quads;
        for (const Patch& patch : frame.patches)
            quads.push_back(QuadFor(patch));

        return MillisecondsOf([&] {
            SDL_RenderClear(_renderer.get());
            for (const Quad& quad : quads)
                SDL_RenderCopy(_renderer.get(), quad.texture, &quad.from, &quad.to);
            SDL_RenderPresent(_renderer.get());
        });
    }

private:
    struct Quad
    {
        SDL_Texture* texture;
        SDL_Rect from;
        SDL_Rect to;
    };

    // A middle of (10, 10) and a size of (4, 6) give the corner (8, 7) and 4 x 6 pixels. A side
    // that snaps to 0 becomes 1, so a very thin patch still costs a copy.
    static SDL_Rect ToSdl(Vec2 middle, Vec2 size)
    {
        const Vec2Int corner = SnapToPixel(middle - size / 2.0f);
        const Vec2Int pixels = SnapToPixel(size);
        return {corner.x, corner.y, std::max(pixels.x, 1), std::max(pixels.y, 1)};
    }

    Quad QuadFor(const Patch& patch)
    {
        // The corners run round the patch, so the first and third lie opposite each other and
        // their mean is the middle. Side lengths, not bounds, give the size: corners (0,0), (4,0),
        // (4,2), (0,2) make 4 x 2 around (2, 1), and a turned patch keeps its 4 x 2.
        const auto& [first, second, third, fourth] = patch.corners;
        const Rect texels =
            BoundsOf({patch.TexelAt(first), patch.TexelAt(second), patch.TexelAt(third), patch.TexelAt(fourth)});
        return {TextureOf(*patch.bitmap), ToSdl(texels.center(), texels.size()),
                ToSdl((first + third) / 2.0f, {Length(second - first), Length(fourth - first)})};
    }

    SDL_Texture* TextureOf(const Bitmap& bitmap)
    {
        // A reference into the map: an id not met before gets a null entry, which the code below
        // fills in place, so a bitmap is uploaded once for its id.
        SDL_Texture*& texture = _textures[bitmap.id()];
        if (texture)
            return texture;
        texture = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    bitmap.size().x, bitmap.size().y);
        SDL_UpdateTexture(texture, nullptr, bitmap.Row(0), bitmap.pitch());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    // The window must stand before the renderer: it is made first, as the renderer needs it, and
    // is destroyed after it.
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> _renderer;
    /// The renderer owns them.
    std::map<std::uint64_t, SDL_Texture*> _textures;
};

/// Each frame is drawn by the game, composing and rasterising included, and then by bare SDL.
void DrawBusiestBattle(benchmark::State& state)
{
    TimedGame game;
    game.ReachBusiestBattle();
    game.OpenWindow();
    if (Screen::pixelSize() != WindowSize)
        throw std::runtime_error("The window is not 720 x 1280: use tools/benchmark, whose display gives that size");
    BareSdl bareSdl;
    game.RunFor(1);
    // Drops the slow frames of the setup and of the first drawing in the new window, which would
    // otherwise raise the means.
    game.ForgetTimings();

    Timings bare;
    Timings quads;
    for (auto _ : state)
    {
        game.Step();
        const Frame frame = Frame::Compose();
        bare.push_back(bareSdl.Draw(frame));
        quads.push_back(static_cast<double>(frame.patches.size()));
    }

    state.counters["frame_ms"] = game.frames.Mean();
    // An entry in frames is the logic plus the drawing of that frame, so the difference of the
    // means is the drawing: 6 ms less 4 ms leaves 2 ms.
    state.counters["draw_ms"] = game.frames.Mean() - game.logic.Mean();
    state.counters["bare_ms"] = bare.Mean();
    state.counters["quads"] = quads.Mean();
}
BENCHMARK(DrawBusiestBattle)->Iterations(DrawnFrames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ox::bench
