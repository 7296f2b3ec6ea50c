#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace ox
{

class Node;

/// In screen points.
struct PointerEvent
{
    Vec2 position{0};
    /// Since the last event; for a scroll, the wheel's notches.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

// An event goes to every running handler of its kind on the nearest node that has one, at or above the node hit.

class IPressHandler
{
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to where the press went, wherever the pointer is now, and even to a handler that has stopped running.
    /// It comes early when a drag takes the pointer to another node.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the same handler, and no drag began.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

/// Hovering reaches every handler at or above the node hit.
class IHoverHandler
{
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IHoverHandler() = default;
};

class IDragHandler
{
public:
    /// A press has landed that would become this handler's drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// Its `delta` is the way from the press, as is that of the `OnDrag` that follows at once.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler
{
public:
    virtual void OnScroll(const PointerEvent&) = 0;

protected:
    ~IScrollHandler() = default;
};

namespace Pointer
{

/// Every interface element at a screen point, topmost first.
std::vector<Node*> RaycastUi(Vec2 screenPoint);
/// What a press there would land on: the topmost element, else the nearest collider, else null.
Node* Hit(Vec2 screenPoint);

/// A screen point in the node's own space, that of its `rect`.
Vec2 ToLocal(const Node& node, Vec2 screenPoint);
/// The upright box on the screen around the node's rectangle.
Rect ScreenRectOf(const Node& node);
/// The upright box on the screen around a box in the node's own space.
Rect ScreenRectOf(const Node& node, const Rect& box);

/// Sends an event to the handlers on a node as though the pointer had caused it.
void SendEnter(Node& node);
void SendDown(Node& node);
void SendUp(Node& node);

} // namespace Pointer
} // namespace ox
