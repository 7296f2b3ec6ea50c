/*
 * Reads a level from its child nodes and answers where one may go. `Awake` settles which node is
 * the ground, and `Init` then tags the colliders, collects the route and fences the camera by that
 * ground. `IsBlock` relies on those tags, so it needs `Init` to have run.
 */
#include "battle/board/isometric/Map.h"

#include "battle/board/isometric/FollowCamera.h"
#include "battle/board/isometric/ObjectSelector.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Collider.h"
#include "foundations/common/Collections.h"
#include "foundations/common/DevLog.h"

namespace ox
{
namespace
{

/// How far the camera stays from the ground's lower-left and upper-right corner.
constexpr Vec2 LowMargin{200, 144};
constexpr Vec2 HighMargin{200, 156};

} // namespace

void Map::Init(bool enableCameraBounds)
{
    path.clear();
    for (const Node* child : node().children())
    {
        // Any name that contains "Route" gets the tag, but only a child named exactly "Route"
        // supplies waypoints, in child order and relative to that child.
        if (auto* collider = child->Get<Collider>())
            collider->tag = child->name.find("Route") == std::string::npos ? "Block" : "Route";
        if (child->name == "Route")
            for (const Node* waypoint : child->children())
                path.emplace_back(waypoint->localPosition());
    }
    if (enableCameraBounds && baseTilemap)
        FenceCamera();
}

bool Map::InMap(Vec2 point) const
{
    return baseTilemap && baseTilemap->worldRect().Contains(point);
}

bool Map::IsBlock(Vec2 point) const
{
    // Points off the ground count as blocked, and so does every point while there is no ground.
    return !InMap(point) ||
           std::ranges::any_of(Collider::At(point), [](const Collider* c) { return c->tag == "Block"; });
}

void Map::Bind(Binder& bind)
{
    bind.Optional("baseTilemap", baseTilemap);
}

void Map::Awake()
{
    if (!baseTilemap)
        baseTilemap = Utility::First(node().children());
}

void Map::FenceCamera() const
{
    const Rect ground = baseTilemap->worldRect();
    Utility::Log(Format("tilemap size = {0} / {1}", ground.width(), ground.height()));

    const Node* cameraNode = ObjectSelector::Get("Camera");
    if (auto* camera = cameraNode ? cameraNode->Get<FollowCamera>() : nullptr)
    {
        camera->boundX = camera->boundY = true;
        // A ground from (0, 0) to (1000, 800) gives bounds from (200, 144) to (800, 644). Without
        // a registered "Camera" node that has a `FollowCamera`, nothing is fenced.
        camera->minBounds = ground.min + LowMargin;
        camera->maxBounds = ground.max - HighMargin;
    }
}

} // namespace ox
