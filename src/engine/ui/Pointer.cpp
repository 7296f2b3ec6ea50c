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
    return {.position = Input::pointerPosition(), .pressPosition = Input::pointerPosition()};
}

} // namespace

Vec2 ToLocal(const Node& node, Vec2 screenPoint)
{
    return node.localToWorld().Inverse().Point(Screen::ToSpaceOf(node, screenPoint));
}

Rect ScreenRectOf(const Node& node)
{
    const Rect box = node.worldRect();
    return {Screen::FromSpaceOf(node, box.min), Screen::FromSpaceOf(node, box.max)};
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
