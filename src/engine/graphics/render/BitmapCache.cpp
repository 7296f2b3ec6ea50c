#include "engine/graphics/render/BitmapCache.h"

#include "engine/graphics/Screen.h"

#include <algorithm>
#include <bit>

namespace ox
{
namespace
{

/// Bitmaps are made at output size, so the budget counts in screens: 35 MiB at 720 x 1280.
constexpr float BudgetScreens = 10;
/// Trimming goes this far below the budget, so that it is seldom needed.
constexpr float TrimmedShare = 0.8f;

float BudgetBytes()
{
    const Vec2 pixels = Screen::size() * Screen::toPixels().xAxis.x;
    return BudgetScreens * pixels.x * pixels.y * sizeof(Pixel);
}

} // namespace

std::uint64_t BitmapCache::NewSource()
{
    static std::uint64_t last = 0;
    return ++last;
}

void BitmapCache::BeginFrame()
{
    const std::int64_t lastFrame = _frame++;
    const float budget = BudgetBytes();
    if (_bytes <= budget)
        return;

    std::vector<decltype(_entries)::iterator> unused;
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry)
        if (entry->second.lastFrame < lastFrame)
            unused.push_back(entry);
    std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastFrame < b->second.lastFrame; });
    for (const auto entry : unused)
    {
        if (_bytes <= budget * TrimmedShare)
            break;
        Await(entry->second.bitmap.id());
        _bytes -= entry->second.bitmap.bytes();
        _entries.erase(entry);
    }
}

std::size_t BitmapCache::Hash::operator()(const Key& key) const
{
    constexpr std::size_t Prime = 1'000'003;
    std::size_t hash = key.source;
    for (const int part : {std::bit_cast<int>(key.scale.x), key.tile.x, key.tile.y, key.variant})
        hash = hash * Prime + static_cast<std::size_t>(part);
    return hash;
}

} // namespace ox
