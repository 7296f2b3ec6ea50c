/*
 * Shows one stat through a LerpText, and keeps the value and format from SetValue for
 * ShowNextValue to extend.
 */
#include "lobby/cards/StatType.h"

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"

namespace ox
{

void StatType::SetValue(int value, std::string format, bool force)
{
    _value = value;
    _format = std::move(format);
    valueText->Set(_value, _format, force);
}

// After a value of 50, a next of "55" reads "50  ▶ 55"; without show nothing changes.
void StatType::ShowNextValue(bool show, std::string_view next)
{
    if (show)
        valueText->Set(_value, _format + Format("  <color=#71eb72>▶ {0}</color>", next));
}

void StatType::Bind(Binder& bind)
{
    bind.Field("valueText", valueText);
}

} // namespace ox
