/*
 * Turns a press or drag into a value from 0 to 1 and shows it by the anchors of the fill and the
 * handle. Pointer input goes through MoveTo to SetValue, which notifies, while Awake takes the
 * silent way.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"

namespace ox
{

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping: at 1, setting 1.5 changes nothing and emits nothing.
    if (_value != before)
        onValueChanged.Emit(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    _value = Clamp01(value);
    if (fillRect)
    {
        fillRect->anchorMin.x = 0;
        fillRect->anchorMax.x = _value;
    }
    if (handleRect)
        handleRect->anchorMin.x = handleRect->anchorMax.x = _value;
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    MoveTo(event.position);
}

void Slider::OnDrag(const PointerEvent& event)
{
    MoveTo(event.position);
}

void Slider::Bind(Binder& bind)
{
    Selectable::Bind(bind);
    bind.Field("value", _value);
    bind.Optional("fillRect", fillRect);
    bind.Optional("handleRect", handleRect);
    bind.Event("onValueChanged", onValueChanged);
}

void Slider::Awake()
{
    Selectable::Awake();
    // Bind writes the value as it stands in the file; this clamps it and places the anchors.
    SetValueWithoutNotify(_value);
}

void Slider::MoveTo(Vec2 screenPoint)
{
    if (!IsInteractable())
        return;
    const Node& track = handleRect ? *handleRect->parent() : fillRect ? *fillRect->parent() : node();
    const Rect span = track.rect();
    // On a track from -100 to 100, a pointer at 50 gives 0.75.
    SetValue(InverseLerp(span.min.x, span.max.x, Pointer::ToLocal(track, screenPoint).x));
}

} // namespace ox
