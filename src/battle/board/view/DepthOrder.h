#pragma once

#include "engine/scene/Component.h"

// Small behaviours that derive the order of drawing from where things are.

namespace ox
{

class SpriteRenderer;

/// Turns the depths of the sprites below it into sorting orders, the farthest being 0.
class OrderInLayerByZ : public Component
{
public:
    /// Every sprite gets the order of this node's own depth.
    bool setZero = false;

    int GetOrderInLayer(float z) const;

    void Bind(Binder& bind) override;

private:
    void Start() override;
    int StepsBehind(float z) const;

    int _max = -100000;
};

/// Keeps its sprite in the order that the `OrderInLayerByZ` above it gives.
class UpdateSortingOrder : public Component
{
    void Start() override;
    void Update() override;

    Ref<OrderInLayerByZ> _root;
    Ref<SpriteRenderer> _target;
};

class OrderZByY : public Component
{
public:
    /// Puts each child as far back as it is high.
    void UpdateOrder();
};

} // namespace ox
