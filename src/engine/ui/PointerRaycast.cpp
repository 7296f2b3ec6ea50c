/*
 * Finds what lies under a screen point. The display list is walked from its end, so its last item
 * is the first hit. Colliders in the scene are tried only when no UI element catches the point.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/DisplayList.h"
#include "engine/graphics/Visual.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

namespace ox
{
namespace
{

// Climbs to the root: one canvas group that does not block raycasts, at whatever level, rules the
// node out.
bool TakesInput(const Node& node)
{
    const CanvasGroup* group = node.Get<CanvasGroup>();
    return (!group || group->blocksRaycasts) && (!node.parent() || TakesInput(*node.parent()));
}

} // namespace

std::vector<Node*> Pointer::RaycastUi(Vec2 screenPoint)
{
    const std::vector<DisplayItem> items = BuildDisplayList();
    std::vector<Node*> hits;
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (item->Catches(screenPoint))
            hits.push_back(&item->visual->node());
    return hits;
}

Node* Pointer::Hit(Vec2 screenPoint)
{
    if (const std::vector<Node*> elements = RaycastUi(screenPoint); !elements.empty())
        return elements.front();
    for (const Collider* collider : Collider::At(Camera::MainView().Inverse().Point(screenPoint)))
        if (TakesInput(collider->node()))
            return &collider->node();
    return nullptr;
}

} // namespace ox
