/*
 * Converts points and boxes between the screen and a node's own space, and sends handlers events
 * built from the pointer's present position.
 */
#include "engine/ui/Pointer.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Input.h"

namespace ox::Pointer
{
namespace
{

PointerEvent EventHere()
{
    // Press and position coincide and the delta stays zero, so the event shows no travel.
    return {.position = Input::pointerPosition(), .pressPosition = Input::pointerPosition()};
}

} // namespace

Vec2 ToLocal(const Node& node, Vec2 screenPoint)
{
    return node.localToWorld().Inverse().Point(Screen::ToSpaceOf(node, screenPoint));
}

Rect ScreenRectOf(const Node& node)
{
    return ScreenRectOf(node, node.rect());
}

Rect ScreenRectOf(const Node& node, const Rect& box)
{
    // A rotated node gets the upright box around it, so two corners are enough to convert.
    const Rect world = node.localToWorld().Bounds(box);
    return {Screen::FromSpaceOf(node, world.min), Screen::FromSpaceOf(node, world.max)};
}

void SendEnter(Node& node)
{
    Handlers<IHoverHandler>::On(node).Send(&IHoverHandler::OnPointerEnter, EventHere());
}

void SendDown(Node& node)
{
    Handlers<IPressHandler>::On(node).Send(&IPressHandler::OnPointerDown, EventHere());
}

void SendUp(Node& node)
{
    Handlers<IPressHandler>::On(node).Send(&IPressHandler::OnPointerUp, EventHere());
}

} // namespace ox::Pointer
