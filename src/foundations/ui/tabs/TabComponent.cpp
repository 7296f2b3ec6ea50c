/*
 * Carries a click up from a tab to its manager, and a selection down from the tab to its
 * responses. `Select` changes nothing itself: the manager decides, and calls `SetSelected` back
 * when its toggle type is `GameObjectSwap`.
 */
#include "foundations/ui/tabs/TabComponent.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Binder.h"
#include "foundations/ui/tabs/TabManager.h"

namespace ox
{

void TabComponent::SetSelected(bool selected)
{
    if (selectedObject)
        selectedObject->SetActive(selected);
    if (disabledObject)
        disabledObject->SetActive(!selected);
    for (TabResponse* response : node().GetAllInChildren<TabResponse>())
        response->SetSelected(selected);
}

void TabComponent::Select()
{
    // Without a manager above it, the click does nothing.
    if (auto* manager = node().GetInParent<TabManager>())
        manager->OnClick(*this);
}

void TabComponent::Bind(Binder& bind)
{
    bind.Field("index", index);
    bind.Field("normalImage", normalImage);
    bind.Field("selectedImage", selectedImage);
    bind.Optional("targetImage", targetImage);
    bind.Optional("targetText", targetText);
    bind.Optional("selectedObject", selectedObject);
    bind.Optional("disabledObject", disabledObject);
    bind.Handler("Select", &TabComponent::Select);
}

void TabResponsePosition::SetSelected(bool selected)
{
    const Vec2 goal = selected ? selectedPosition : disabledPosition;
    // A slide still under way would pull the node back to its former goal, even after a jump.
    _tweener.Kill();
    if (tween)
        _tweener = Tweens::MoveAnchored(node(), goal, tweenTime);
    else
        node().anchoredPosition = goal;
}

void TabResponsePosition::Bind(Binder& bind)
{
    bind.Field("selectedPosition", selectedPosition);
    bind.Field("disabledPosition", disabledPosition);
    bind.Field("tween", tween);
    bind.Field("tweenTime", tweenTime);
}

} // namespace ox
