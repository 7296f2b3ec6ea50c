#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace ox
{

class Button : public Selectable
{
public:
    /// `onClick.Emit()` clicks it from code, interactable or not.
    Signal<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Binder& bind) override;
};

} // namespace ox
