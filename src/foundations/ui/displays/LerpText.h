#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Text.h"

#include <functional>
#include <string>

namespace ox
{

/// A number label that counts towards its value.
class LerpText : public Component
{
public:
    using FormatFunc = std::function<std::string(int value)>;

    /// The text on its own node unless the file names another.
    Ref<Text> valueText;
    /// The share of the remaining gap that a second would close at the present pace.
    float speedRatio = 1;
    /// Seconds before it starts to count.
    float delay = 0;

    /// The format holds "{0}". With `force` it shows the value at once.
    void Set(int value, std::string format = "{0}", bool force = false);
    void Set(int value, FormatFunc format, bool force = false);
    /// Told the shown number while it counts.
    void SetValueCallback(Callback<int> callback) { _valueCallback = std::move(callback); }

    void Bind(Binder& bind) override;

protected:
    void Update() override;

private:
    void Redraw();

    int _value = 0;
    double _displayValue = 0;
    FormatFunc _format;
    Callback<int> _valueCallback;
    float _delayTimer = 0;
};

} // namespace ox
