/*
 * Keeps a real value and a displayed one that catches up with it. The setters change the real
 * value and may start a delay; `Update` waits that out, then `EaseValue` moves the displayed
 * value, tells the callbacks and redraws through `ReloadGauge`. Fills, shield and marker are
 * measured against the same whole, so they fit together.
 */
#include "foundations/ui/displays/Gauge.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "foundations/ui/displays/GaugeMarker.h"
#include "foundations/ui/displays/LerpText.h"

#include <algorithm>

namespace ox
{

namespace
{

/// Each frame closes one part in so many of the remaining gap.
constexpr double EasingParts = 5;

// A whole of zero or less gives 0 instead of a division by zero, and 150 of 100 is held at 1.
float Share(double amount, int whole)
{
    return whole > 0 ? Clamp01(static_cast<float>(amount / whole)) : 0;
}

} // namespace

void Gauge::Awake()
{
    if (!canvasGroup)
        canvasGroup = node().Get<CanvasGroup>();
}

void Gauge::Start()
{
    if (shieldGauge)
        shieldGauge->SetActive(_shieldValue > 0);
    if (valueText && valueText->node().Get<LerpText>())
        RedrawLabel(true);
    // Drops a delay set before the first frame, so the `Update` below can ease at once.
    _delayTimer = 0;
    Update();
}

// Starts no delay, unlike `SetValue`; one already running goes on.
void Gauge::Set(int value, int maxValue, bool force)
{
    _maxValue = maxValue;
    _value = value;
    if (force)
        _displayValue = value;
    ReloadGauge(force);
}

void Gauge::SetValue(int value, bool force)
{
    _delayTimer = delay;
    Set(value, _maxValue, force);
}

void Gauge::SetShieldValue(int value)
{
    _shieldValue = value;
    _delayTimer = delay;
    ReloadGauge(false);
    if (shieldGauge)
        shieldGauge->SetActive(value > 0);
}

void Gauge::SetValueCallback(Callback<int> callback)
{
    _valueCallback = std::move(callback);
    _valueCallback(_value);
}

void Gauge::SetMaxCallback(Callback<> callback)
{
    _maxCallback = std::move(callback);
    if (isMax())
        _maxCallback();
}

void Gauge::SetTextFormatFunc(TextFormatFunc format)
{
    _textFormatFunc = std::move(format);
    if (valueText)
        RedrawLabel(true);
}

void Gauge::Update()
{
    if (_delayTimer > 0)
        _delayTimer -= Time::deltaTime();
    else if (_displayValue != _value)
        EaseValue();
}

void Gauge::EaseValue()
{
    // At ratio 1 and maximum 100, going from 100 to 50 first steps by -10, to 90. Once the gap is
    // below 5 the step is smaller than the ratio and the value lands exactly, which the equality
    // tests here and in `Update` rely on.
    const double step = std::min<double>(std::max(_maxValue, 0), _value - _displayValue) / EasingParts * speedRatio;
    _displayValue = std::fabs(step) < speedRatio ? _value : _displayValue + step;

    _valueCallback(RoundToInt(_displayValue));
    if (_displayValue == _maxValue)
        _maxCallback();
    ReloadGauge(false);
}

void Gauge::ReloadGauge(bool force)
{
    // A shield that reaches past the maximum squeezes the bar.
    const int whole =
        _shieldValue > 0 ? std::max(_maxValue, ToInt(static_cast<double>(_value) + _shieldValue)) : _maxValue;

    if (valueText)
        RedrawLabel(force);
    // With value 80, shield 40 and maximum 100 the whole is 120: the fill eases to two thirds and
    // the shield takes one third.
    if (gauge)
        gauge->fillAmount = Share(_displayValue, whole);
    if (directGauge)
        directGauge->fillAmount = Share(_value, whole);
    // Comes after the fill is set, because the shield's place is read from it.
    if (shieldGauge && gauge)
        RedrawShield(Share(_shieldValue, whole));
    if (gaugeMarker)
        gaugeMarker->Set(_value, _shieldValue, whole);
}

void Gauge::RedrawLabel(bool force)
{
    // Captures copies, so the function does not depend on this gauge if a counter keeps it.
    const auto write = [format = _textFormatFunc, maxValue = _maxValue](int value) {
        return format ? format(value, maxValue) : ToString(value);
    };
    const int shown = displayRealValue ? _value : RoundToInt(_displayValue);

    if (auto* counter = valueText->node().Get<LerpText>())
        counter->Set(shown, write, force);
    else
        valueText->text = write(shown);
}

void Gauge::RedrawShield(float share)
{
    const Vec2 bar = gauge->node().size();
    // Holds the shield inside the bar: with a share of 0.3 it starts at 0.7 at most, even while
    // the fill is still at 1.
    const float start = std::min(gauge->fillAmount, 1 - share);
    shieldGauge->node().sizeDelta = {bar.x * share, bar.y};
    shieldGauge->node().anchoredPosition = shieldGaugeOffset + Vec2(bar.x * start, 0);
}

void Gauge::Bind(Binder& bind)
{
    RectWidget::Bind(bind);
    bind.Optional("canvasGroup", canvasGroup);
    bind.Optional("valueText", valueText);
    bind.Optional("gauge", gauge);
    bind.Optional("directGauge", directGauge);
    bind.Optional("shieldGauge", shieldGauge);
    bind.Optional("gaugeMarker", gaugeMarker);
    bind.Field("shieldGaugeOffset", shieldGaugeOffset);
    bind.Field("speedRatio", speedRatio);
    bind.Field("delay", delay);
    bind.Field("displayRealValue", displayRealValue);
}

} // namespace ox
