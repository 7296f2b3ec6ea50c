#pragma once

#include "engine/graphics/render/Bitmap.h"

#include <SDL_render.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ox
{

/// The graphics card's copies of bitmaps. Small ones share pages, so that many can be drawn in one call.
class Atlas
{
public:
    struct Place
    {
        /// Null when the card had no room.
        SDL_Texture* texture = nullptr;
        /// Of the bitmap's first pixel.
        Vec2 corner{0};
        Vec2 textureSize{1};
    };

    explicit Atlas(SDL_Renderer* renderer) : _renderer(renderer) {}

    /// How bitmaps, whose colours are multiplied by their alpha, go over the picture.
    static SDL_BlendMode blendMode();

    /// Uploads the bitmap unless it is there already.
    const Place& Find(const Bitmap& bitmap);
    /// Starts afresh when too much has piled up. Uploading again what is still in use costs far less than a frame.
    void BeginFrame();
    void Clear();

private:
    /// A strip across a page, filled from the left with bitmaps of about its height.
    struct Shelf
    {
        SDL_Texture* page;
        Vec2Int next;
        int height;
    };

    Place Allocate(Vec2Int size);
    Shelf& AddShelf(int height);
    SDL_Texture* AddTexture(Vec2Int size);

    SDL_Renderer* _renderer;
    std::vector<std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>> _textures;
    std::vector<Shelf> _shelves;
    std::unordered_map<std::uint64_t, Place> _places;
    std::size_t _bytes = 0;
    /// What the first frame after the last fresh start took; none until that frame is over.
    std::optional<std::size_t> _bytesOfOneFrame;
};

} // namespace ox
