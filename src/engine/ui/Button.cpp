/*
 * Turns a pointer click that AcceptClick grants into onClick, and binds onClick by name.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Binder.h"

namespace ox
{

void Button::OnPointerClick(const PointerEvent&)
{
    if (AcceptClick())
        onClick.Emit();
}

void Button::Bind(Binder& bind)
{
    Selectable::Bind(bind);
    bind.Event("onClick", onClick);
}

} // namespace ox
