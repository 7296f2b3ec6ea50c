/*
 * Small independent components, each acting on its own node or numbering it.
 */
#include "foundations/ui/SmallBehaviours.h"

#include "engine/graphics/Visual.h"
#include "engine/scene/Binder.h"

namespace ox
{

void DetachFromParent::Detach()
{
    // Below a top node the grandparent is null, so the node becomes a top node itself.
    if (const Node* parent = node().parent())
        node().SetParent(parent->parent());
}

void DetachFromParent::Bind(Binder& bind)
{
    bind.Handler("Detach", &DetachFromParent::Detach);
}

void HideLayer::Awake()
{
    if (auto* visual = node().Get<Visual>())
        visual->SetEnabled(false);
}

void HideSelf::Bind(Binder& bind)
{
    bind.Handler("Hide", &HideSelf::Hide);
}

void Index::Bind(Binder& bind)
{
    bind.Field("index", index);
}

} // namespace ox
