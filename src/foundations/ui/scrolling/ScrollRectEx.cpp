/*
 * Decides at the start of each drag whether this view scrolls or the handlers above it do. The
 * choice is kept in `_routeToParent`, which sends the later drag events the same way until the end
 * clears it.
 */
#include "foundations/ui/scrolling/ScrollRectEx.h"

#include "engine/scene/Node.h"

namespace ox
{

void ScrollRectEx::OnDragPossible(const PointerEvent& event)
{
    // The direction is not known yet, so both sides are prepared.
    SendToParent(&IDragHandler::OnDragPossible, event);
    ScrollRect::OnDragPossible(event);
}

void ScrollRectEx::OnBeginDrag(const PointerEvent& event)
{
    const Vec2 moved = event.position - event.pressPosition;
    const float sideways = std::fabs(moved.x);
    const float upright = std::fabs(moved.y);
    // In a view that only scrolls vertically, a move of (30, 10) goes to the parents and one of
    // (10, 30) stays. Equal amounts stay here too.
    _routeToParent = (!horizontal && sideways > upright) || (!vertical && upright > sideways);

    if (_routeToParent)
        SendToParent(&IDragHandler::OnBeginDrag, event);
    else
        ScrollRect::OnBeginDrag(event);
    onBeginDrag(event);
}

void ScrollRectEx::OnDrag(const PointerEvent& event)
{
    if (_routeToParent)
        SendToParent(&IDragHandler::OnDrag, event);
    else
        ScrollRect::OnDrag(event);
}

void ScrollRectEx::OnEndDrag(const PointerEvent& event)
{
    if (_routeToParent)
        SendToParent(&IDragHandler::OnEndDrag, event);
    else
        ScrollRect::OnEndDrag(event);
    onEndDrag(event);
    // Cleared after the callback, so that listeners can still ask which way the drag went.
    _routeToParent = false;
}

void ScrollRectEx::SendToParent(void (IDragHandler::*handle)(const PointerEvent&), const PointerEvent& event) const
{
    // Collected before the first call, since a handler may change the nodes or components being
    // walked. Every running handler up to the root gets the event, not just the nearest.
    std::vector<IDragHandler*> handlers;
    for (const Node* above = node().parent(); above; above = above->parent())
        for (const auto& component : above->components())
            if (auto* handler = dynamic_cast<IDragHandler*>(component.get()); handler && component->IsRunning())
                handlers.push_back(handler);

    for (IDragHandler* handler : handlers)
        (handler->*handle)(event);
}

} // namespace ox
