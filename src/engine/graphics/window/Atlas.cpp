/*
 * Packs bitmaps into shared textures and remembers by bitmap id where each one went, so that it is
 * uploaded once until the next clearing. A miss in Find goes to Allocate, which picks a shelf or
 * opens one, and the pixels follow. BeginFrame may clear everything, textures and places alike, so
 * it belongs between frames, while no Place is held.
 */
#include "engine/graphics/window/Atlas.h"

#include <algorithm>

namespace ox
{
namespace
{

constexpr int PageSide = 2048;
/// A bitmap that is higher, or wider than a page, gets a texture of its own.
constexpr int MaxShelfHeight = 416;
constexpr int ShelfHeightStep = 16;
/// How much may pile up beyond what one frame needs.
constexpr std::size_t SpareBytes = 48 << 20;

} // namespace

SDL_BlendMode Atlas::blendMode()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

const Atlas::Place& Atlas::Find(const Bitmap& bitmap)
{
    const auto [entry, isNew] = _places.try_emplace(bitmap.id());
    Place& place = entry->second;
    if (!isNew)
        return place;

    const Vec2Int size = bitmap.size() + 2 * Bitmap::Gutter;
    place = Allocate(size);
    const SDL_Rect area{static_cast<int>(place.corner.x), static_cast<int>(place.corner.y), size.x, size.y};
    // The gutter is uploaded too, so the source starts that many rows above and pixels left of the
    // bitmap's first one. The corner then moves inwards past it.
    SDL_UpdateTexture(place.texture, &area, bitmap.Row(-Bitmap::Gutter) - Bitmap::Gutter, bitmap.pitch());
    place.corner += Bitmap::Gutter;
    return place;
}

void Atlas::BeginFrame()
{
    if (!_bytesOfOneFrame && _bytes > 0)
        _bytesOfOneFrame = _bytes;
    if (_bytes > _bytesOfOneFrame.value_or(0) + SpareBytes)
        Clear();
}

void Atlas::Clear()
{
    *this = Atlas(_renderer);
}

Atlas::Place Atlas::Allocate(Vec2Int size)
{
    if (size.y > MaxShelfHeight || size.x > PageSide)
        return {AddTexture(size), Vec2(0), size};

    // Rounds up to a whole step, 33 to 48 for example, so that bitmaps of similar height share
    // shelves.
    const int height = (size.y + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    const auto roomy = std::ranges::find_if(
        _shelves, [&](const Shelf& shelf) { return shelf.height == height && shelf.next.x + size.x <= PageSide; });
    Shelf& shelf = roomy != _shelves.end() ? *roomy : AddShelf(height);
    const Place place{shelf.page, shelf.next, Vec2(PageSide)};
    shelf.next.x += size.x;
    return place;
}

Atlas::Shelf& Atlas::AddShelf(int height)
{
    // With no shelf yet, top starts at the page's end, so that the test below fails and the first
    // page is made.
    const int top = _shelves.empty() ? PageSide : _shelves.back().next.y + _shelves.back().height;
    if (top + height <= PageSide)
        return _shelves.emplace_back(Shelf{_shelves.back().page, {0, top}, height});
    return _shelves.emplace_back(Shelf{AddTexture(Vec2Int(PageSide)), {0, 0}, height});
}

SDL_Texture* Atlas::AddTexture(Vec2Int size)
{
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    SDL_SetTextureBlendMode(texture, blendMode());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    _textures.emplace_back(texture, SDL_DestroyTexture);
    _bytes += sizeof(Pixel) * size.x * size.y;
    return texture;
}

} // namespace ox
