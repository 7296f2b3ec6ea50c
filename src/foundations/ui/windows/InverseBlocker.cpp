/*
 * Lays four blocks around a rectangular hole. `Set` gets the hole from `HoleFor` in the layer's
 * own space, divides the rest into four areas and lets `Cover` anchor a block over each.
 */
#include "foundations/ui/windows/InverseBlocker.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Pointer.h"

#include <array>

namespace ox
{

namespace
{

constexpr std::size_t BlockCount = 4;

/// Anchors a block over `area` of the layer, so that it still meets the layer's edges when those move.
void Cover(Node& block, const Rect& area, const Rect& layer)
{
    // Exact comparison works because outer edges are copied from the layer's own numbers. In a
    // layer from -500 to 500, a block from 100 to 500 gets the anchors 0.5 and 1 on that axis.
    const auto anchorOf = [&](Vec2 point) {
        const auto along = [&](int axis) {
            return point[axis] == layer.min[axis] ? 0 : point[axis] == layer.max[axis] ? 1 : 0.5f;
        };
        return Vec2(along(0), along(1));
    };
    block.anchorMin = anchorOf(area.min);
    block.anchorMax = anchorOf(area.max);
    // Each offset is the corner's distance from its anchor. In that layer, the corner at 100 gives
    // 100 + 500 - 1000 * 0.5 = 100, and the one at 500 gives 0.
    block.SetOffsets(area.min - layer.min - layer.size() * block.anchorMin,
                     area.max - layer.min - layer.size() * block.anchorMax);
}

} // namespace

void InverseBlocker::Set(bool set, const Node* target)
{
    SetActive(set);
    if (!set)
        return;

    const Rect layer = rectTransform().rect();
    // Without a target the hole is a point at the centre: the upper and lower blocks take half the
    // layer each, and the side blocks have no height.
    const Rect hole = target ? HoleFor(*target) : Rect{layer.center(), layer.center()};
    // The side blocks are only as high as the hole, so no two translucent blocks overlap and look
    // darker there.
    const std::array<Rect, BlockCount> areas{{
        {{layer.min.x, hole.max.y}, layer.max},
        {layer.min, {layer.max.x, hole.min.y}},
        {{hole.max.x, hole.min.y}, {layer.max.x, hole.max.y}},
        {{layer.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
    }};
    for (std::size_t i = 0; i < BlockCount; ++i)
    {
        blocks[i]->color = blockColor;
        Cover(blocks[i]->node(), areas[i], layer);
    }
}

/// The part of the layer, in its own space, that the target lies under.
Rect InverseBlocker::HoleFor(const Node& target) const
{
    const Node& layer = rectTransform();
    const Rect bounds = layer.rect();
    const auto toLayer = [&](Vec2 corner) {
        const Vec2 point = Pointer::ToLocal(layer, corner);
        // Keeps the hole within the layer, since a target reaching past an edge would otherwise
        // give a block a negative size.
        return Vec2(Clamp(point.x, bounds.min.x, bounds.max.x), Clamp(point.y, bounds.min.y, bounds.max.y));
    };
    const Rect box = Pointer::ScreenRectOf(target);
    return {toLayer(box.min), toLayer(box.max)};
}

void InverseBlocker::Bind(Binder& bind)
{
    RectWidget::Bind(bind);
    bind.Field("blockColor", blockColor);
    if (bind.Optional("blocks", blocks) && blocks.size() != BlockCount)
        bind.Fail("must name four images");
}

} // namespace ox
