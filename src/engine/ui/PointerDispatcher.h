#pragma once

#include "engine/ui/Handlers.h"

#include <vector>

namespace ox
{

/// Turns the pointer's moves, its primary button and the wheel into the events of Pointer.h.
class PointerDispatcher
{
public:
    void Move(Vec2 screenPoint);
    void Press();
    void Release();
    /// Ends a press or drag without a click.
    void Cancel();
    void Scroll(float notches);

private:
    PointerEvent Event(Vec2 delta = Vec2(0)) const { return {_position, delta, _pressPosition}; }
    void Hover(Node* hit);
    void BeginDrag();
    void EndPress();

    Vec2 _position{0};
    Vec2 _pressPosition{0};
    std::vector<Ref<Node>> _hovered;
    Handlers<IPressHandler> _pressed;
    /// Chosen at the press; they hear of a drag once the pointer has gone far enough.
    Handlers<IDragHandler> _dragged;
    bool _dragging = false;
};

} // namespace ox
