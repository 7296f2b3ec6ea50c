/*
 * Turns pointer moves, presses, releases and wheel turns into events for the handlers under the
 * pointer. `Press` remembers who was pressed and who might be dragged; `Move` starts the drag once
 * the pointer has strayed far enough; `Release` ends both and may add a click. `_dragged` can be
 * set without a drag, so `_dragging` tells whether one has begun.
 */
#include "engine/ui/PointerDispatcher.h"

#include <algorithm>
#include <utility>

namespace ox
{
namespace
{

/// How far a pressed pointer may stray and still click, in canvas units.
constexpr float DragThreshold = 12;

void SendToMissing(const std::vector<Ref<Node>>& nodes, const std::vector<Ref<Node>>& others,
                   Handlers<IHoverHandler>::Method method, const PointerEvent& event)
{
    // Skips references that are empty, as well as nodes present in both lists.
    for (const Ref<Node>& node : nodes)
        if (node && std::find(others.begin(), others.end(), node) == others.end())
            Handlers<IHoverHandler>::On(*node).Send(method, event);
}

} // namespace

void PointerDispatcher::Move(Vec2 screenPoint)
{
    if (screenPoint == _position)
        return;
    // The new position is stored first, since the events sent below are built after it.
    const Vec2 delta = screenPoint - std::exchange(_position, screenPoint);
    Hover(Pointer::Hit(_position));

    if (_dragging)
        _dragged.Send(&IDragHandler::OnDrag, Event(delta));
    else if (_dragged.node() && Length(_position - _pressPosition) >= DragThreshold)
        BeginDrag();
}

void PointerDispatcher::Press()
{
    _pressPosition = _position;
    const Ref<Node> hit = Pointer::Hit(_position);
    Hover(hit.Get());
    _pressed = Handlers<IPressHandler>::Nearest(hit.Get());
    _pressed.Send(&IPressHandler::OnPointerDown, Event());

    // Looked up after the press, which may have switched a scroll view off.
    _dragged = Handlers<IDragHandler>::Nearest(hit.Get());
    _dragged.Send(&IDragHandler::OnDragPossible, Event());
}

void PointerDispatcher::Release()
{
    const auto under = Handlers<IPressHandler>::Nearest(Pointer::Hit(_position));
    // Decided before `Cancel`, which clears the state it depends on.
    const bool clicks = !_dragging && under.node() == _pressed.node();
    Cancel();
    if (clicks)
        under.Send(&IPressHandler::OnPointerClick, Event());
}

void PointerDispatcher::Cancel()
{
    EndPress();
    // The state is cleared before the handler is told, so the drag is already over when it runs.
    const auto dragged = std::exchange(_dragged, {});
    if (std::exchange(_dragging, false))
        dragged.Send(&IDragHandler::OnEndDrag, Event());
}

void PointerDispatcher::Scroll(float notches)
{
    Handlers<IScrollHandler>::Nearest(Pointer::Hit(_position)).Send(&IScrollHandler::OnScroll, Event({0, notches}));
}

void PointerDispatcher::Hover(Node* hit)
{
    std::vector<Ref<Node>> chain;
    for (; hit; hit = hit->parent())
        chain.emplace_back(hit);

    // Moving from one child to its sibling sends an exit and an enter to those two; their shared
    // parents hear nothing.
    const auto before = std::exchange(_hovered, std::move(chain));
    SendToMissing(before, _hovered, &IHoverHandler::OnPointerExit, Event());
    SendToMissing(_hovered, before, &IHoverHandler::OnPointerEnter, Event());
}

void PointerDispatcher::BeginDrag()
{
    _dragging = true;
    // When one node handles both, its press lasts until the release, but `_dragging` rules out the
    // click.
    if (_pressed.node() != _dragged.node())
        EndPress();

    const PointerEvent event = Event(_position - _pressPosition);
    _dragged.Send(&IDragHandler::OnBeginDrag, event);
    _dragged.Send(&IDragHandler::OnDrag, event);
}

void PointerDispatcher::EndPress()
{
    std::exchange(_pressed, {}).SendEvenIfStopped(&IPressHandler::OnPointerUp, Event());
}

} // namespace ox
