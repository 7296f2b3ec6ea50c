#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "foundations/ui/layout/RectWidget.h"

#include <functional>
#include <string>

namespace ox
{

class GaugeMarker;

/// A bar whose fill eases to its value, a fifth of the way each frame. Every part of it is optional.
class Gauge : public RectWidget
{
public:
    using TextFormatFunc = std::function<std::string(int value, int maxValue)>;

    /// For callers that fade it. The group on its own node unless the file names another.
    Ref<CanvasGroup> canvasGroup;
    /// Counts along if a `LerpText` is on its node.
    Ref<Text> valueText;
    /// The fill that eases.
    Ref<Image> gauge;
    /// The fill that shows the value at once.
    Ref<Image> directGauge;
    /// Follows the eased fill. It hangs by its left edge from the fill's left edge.
    Ref<Image> shieldGauge;
    Vec2 shieldGaugeOffset{0};
    Ref<GaugeMarker> gaugeMarker;
    float speedRatio = 1;
    /// Seconds before it eases after `SetValue` or `SetShieldValue`.
    float delay = 0;
    /// Off: the label shows the eased value.
    bool displayRealValue = true;

    int value() const { return _value; }
    int maxValue() const { return _maxValue; }
    bool isMax() const { return _value >= _maxValue; }

    /// With `force` the eased fill jumps too.
    void Set(int value, int maxValue, bool force = false);
    void SetValue(int value, bool force = false);
    void SetShieldValue(int value);
    /// Told the value at once, then the eased value while it moves.
    void SetValueCallback(Callback<int> callback);
    /// Called when the eased value reaches the maximum, and at once if the value is there already.
    void SetMaxCallback(Callback<> callback);
    /// Until one is set, the label shows the bare value.
    void SetTextFormatFunc(TextFormatFunc format);
    void ReloadGauge(bool force);

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void EaseValue();
    void RedrawLabel(bool force);
    void RedrawShield(float share);

    int _maxValue = 0;
    int _value = 0;
    int _shieldValue = 0;
    double _displayValue = 0;
    float _delayTimer = 0;
    Callback<int> _valueCallback;
    Callback<> _maxCallback;
    TextFormatFunc _textFormatFunc;
};

} // namespace ox
