#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace ox
{

/// A horizontal slider from 0 to 1.
class Slider : public Selectable, public IDragHandler
{
public:
    /// Their anchors follow the value within their parents.
    Ref<Node> fillRect;
    Ref<Node> handleRect;
    Signal<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Bind(Binder& bind) override;

protected:
    void Awake() override;

private:
    void MoveTo(Vec2 screenPoint);

    float _value = 0;
};

} // namespace ox
