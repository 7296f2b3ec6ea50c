#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ox
{

/// A level: its ground, the colliders that block it, and a route through it.
class Map : public Component
{
public:
    /// The node whose rectangle is the ground; the first child unless the file names one.
    Ref<Node> baseTilemap;
    /// The places of the children of the child "Route".
    std::vector<Vec2> path;

    /// Tags each child's collider "Route" or "Block" by its name, reads the route, and may fence the camera in.
    void Init(bool enableCameraBounds);
    bool InMap(Vec2 point) const;
    bool IsBlock(Vec2 point) const;

    void Bind(Binder& bind) override;

private:
    void Awake() override;
    void FenceCamera() const;
};

} // namespace ox
