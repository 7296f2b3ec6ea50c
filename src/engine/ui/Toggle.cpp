/*
 * Switches a toggle and, within a group, turns off the others that were on. Switch changes all
 * states first and returns who changed; only then does SetOn emit, so listeners find the whole
 * group up to date.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Binder.h"

namespace ox
{

void Toggle::SetOn(bool on)
{
    for (const Ref<Toggle>& changed : Switch(on))
        if (changed)
            changed->onValueChanged.Emit(changed->_isOn);
}

void Toggle::SetOnWithoutNotify(bool on)
{
    Switch(on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (AcceptClick())
        SetOn(!_isOn);
}

void Toggle::Bind(Binder& bind)
{
    Selectable::Bind(bind);
    bind.Field("isOn", _isOn);
    bind.Optional("check", check);
    bind.Optional("group", group);
    bind.Event("onValueChanged", onValueChanged);
}

void Toggle::Awake()
{
    Selectable::Awake();
    Show(_isOn);
}

std::vector<Ref<Toggle>> Toggle::Switch(bool on)
{
    // A grouped toggle goes off only when another of its group goes on.
    if (on == _isOn || (group && !on))
        return {};

    std::vector<Ref<Toggle>> changed;
    if (group)
    {
        for (Toggle* other : group->GetAllInChildren<Toggle>(true))
            if (other->group == group && other->_isOn)
                changed.emplace_back(other);
    }
    for (const Ref<Toggle>& other : changed)
        other->Show(false);
    Show(on);
    changed.emplace_back(this);
    return changed;
}

void Toggle::Show(bool on)
{
    _isOn = on;
    if (check)
        check->SetActive(on);
}

} // namespace ox
