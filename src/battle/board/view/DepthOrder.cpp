/*
 * Derives drawing order from depth, and depth from height. OrderInLayerByZ measures its farthest
 * sprite once at the start; UpdateSortingOrder then asks it every frame for the order of its own
 * depth.
 */
#include "battle/board/view/DepthOrder.h"

#include "engine/core/Numbers.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Binder.h"

#include <algorithm>

namespace ox
{

int OrderInLayerByZ::GetOrderInLayer(float z) const
{
    // With this node at depth 0 and the farthest sprite at 0.5, _max is 5000: a sprite at 0.25
    // gets 2500, the farthest 0. With setZero both get 5000.
    return _max - (setZero ? 0 : StepsBehind(z));
}

void OrderInLayerByZ::Bind(Binder& bind)
{
    bind.Field("setZero", setZero);
}

void OrderInLayerByZ::Start()
{
    for (const SpriteRenderer* sprite : node().GetAllInChildren<SpriteRenderer>(true))
        _max = std::max(_max, StepsBehind(sprite->node().position().z));
}

int OrderInLayerByZ::StepsBehind(float z) const
{
    constexpr float StepsPerDepthUnit = 10000;
    return ToInt((z - node().position().z) * StepsPerDepthUnit);
}

void UpdateSortingOrder::Start()
{
    _root = node().GetInParent<OrderInLayerByZ>();
    _target = node().Get<SpriteRenderer>();
}

void UpdateSortingOrder::Update()
{
    if (_root && _target)
        _target->sortingOrder = _root->GetOrderInLayer(node().position().z);
}

void OrderZByY::UpdateOrder()
{
    for (Node* child : node().children())
        child->localZ = child->localPosition().y;
}

} // namespace ox
