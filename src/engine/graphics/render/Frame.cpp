#include "engine/graphics/render/Frame.h"

#include "engine/core/Process.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DisplayList.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Visual.h"
#include "engine/graphics/render/BitmapCache.h"

#include <optional>
#include <span>

namespace ox
{
namespace
{

void DropCommonEnds(std::span<const Patch>& a, std::span<const Patch>& b)
{
    const auto front = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    a = {front.first, a.end()};
    b = {front.second, b.end()};
    const auto back = std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend());
    a = {a.begin(), back.first.base()};
    b = {b.begin(), back.second.base()};
}

} // namespace

Frame Frame::Compose()
{
    auto& cache = Process::Get<BitmapCache>();
    cache.BeginFrame();
    Frame frame{Screen::pixelSize()};
    const Affine screenToPixels = Screen::toPixels();

    if (const Camera* camera = Camera::main(); camera && camera->background != Color::Black())
    {
        const Rect screen{Vec2(0), Screen::size()};
        Painter(frame, screenToPixels, {.clip = screen}).Fill(screen, camera->background);
    }
    for (const DisplayItem& item : BuildDisplayList())
    {
        if (item.alpha <= 0 || item.visual->color.a <= 0 || IsEmpty(item.clip))
            continue;
        Painter painter(frame, screenToPixels, item);
        item.visual->Paint(painter, item.rect);
    }
    for (const Patch& patch : frame.patches)
        cache.Await(patch.bitmapId);
    return frame;
}

Rect Frame::ChangedSince(const Frame& earlier) const
{
    if (size != earlier.size)
        return {Vec2(0), size};

    std::span<const Patch> now = patches;
    std::span<const Patch> before = earlier.patches;
    DropCommonEnds(now, before);

    std::optional<Rect> changed;
    const auto addDifferences = [&](std::span<const Patch> these, std::span<const Patch> others) {
        for (std::size_t i = 0; i < these.size(); ++i)
            if (i >= others.size() || these[i] != others[i])
                changed = Union(changed.value_or(these[i].bounds()), these[i].bounds());
    };
    addDifferences(now, before);
    addDifferences(before, now);
    if (!changed)
        return {};
    return {{std::floor(changed->min.x), std::floor(changed->min.y)},
            {std::ceil(changed->max.x), std::ceil(changed->max.y)}};
}

} // namespace ox
