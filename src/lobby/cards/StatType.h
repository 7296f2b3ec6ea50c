#pragma once

#include "foundations/ui/displays/LerpText.h"

#include <string>

namespace ox
{

/// One stat of a hero in the card window.
class StatType : public Component
{
public:
    Ref<LerpText> valueText;

    /// The format holds "{0}". Without `force` the label counts to the value.
    void SetValue(int value, std::string format, bool force);
    /// Adds what the next level would make of it.
    void ShowNextValue(bool show, std::string_view next);

    void Bind(Binder& bind) override;

private:
    int _value = 0;
    std::string _format;
};

} // namespace ox
