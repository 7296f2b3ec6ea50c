#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace ox
{

class Toggle : public Selectable
{
public:
    /// Active while the toggle is on.
    Ref<Node> check;
    /// Of the toggles below this node that name it, exactly one stays on.
    Ref<Node> group;
    Signal<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Binder& bind) override;

protected:
    void Awake() override;

private:
    /// Returns the toggles that changed, this one last.
    std::vector<Ref<Toggle>> Switch(bool on);
    void Show(bool on);

    bool _isOn = false;
};

} // namespace ox
