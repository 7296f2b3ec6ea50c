#include "foundations/ui/PressToScale.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"

#include <utility>

namespace ox
{

void PressToScale::Awake()
{
    if (!trans)
        trans = &node();
}

void PressToScale::Start()
{
    originScale = node().localScale;
}

void PressToScale::OnPointerDown(const PointerEvent&)
{
    if (const Button* button = trans->Get<Button>(); button && !button->IsInteractable())
        return;
    trans->localScale = originScale * pressScale;
    _pressed = true;
}

void PressToScale::Restore()
{
    // A mouse leaves without having pressed, which must not disturb a scale that something else animates.
    if (std::exchange(_pressed, false) && trans)
        trans->localScale = originScale;
}

void PressToScale::Bind(Binder& bind)
{
    bind.Optional("trans", trans);
    bind.Field("pressScale", pressScale);
}

} // namespace ox
