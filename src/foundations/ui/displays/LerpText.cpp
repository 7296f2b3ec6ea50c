/*
 * Counts a displayed number towards a target. Set stores the target and the format and restarts
 * the delay; Update then closes a share of the gap each frame, and Redraw writes the rounded
 * number through the format.
 */
#include "foundations/ui/displays/LerpText.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"

namespace ox
{

void LerpText::Set(int value, std::string format, bool force)
{
    Set(
        value, [format = std::move(format)](int shown) { return Format(format, shown); }, force);
}

void LerpText::Set(int value, FormatFunc format, bool force)
{
    _value = value;
    _format = std::move(format);
    _delayTimer = delay;
    if (force)
        _displayValue = value;
    // Needed without force too, because the format may have changed while the number stays.
    Redraw();
}

void LerpText::Update()
{
    if (_delayTimer > 0)
    {
        _delayTimer -= Time::deltaTime();
        return;
    }
    // Before the first Set both are 0, so this also keeps Update from calling the empty format.
    if (_displayValue == _value)
        return;

    const double gap = _value - _displayValue;
    // At 0.02 seconds a frame and a ratio of 5, a gap of 100 gives a step of 10. The clamp keeps a
    // long frame from overshooting.
    const double step = gap * Clamp01(Time::deltaTime() * speedRatio);
    // A share of the gap alone would never reach the value, so the last unit is taken at once.
    if (std::fabs(gap) <= 1)
        _displayValue = _value;
    else
        _displayValue += step != 0 ? step : std::copysign(1.0, gap);

    _valueCallback(RoundToInt(_displayValue));
    Redraw();
}

void LerpText::Redraw()
{
    if (!valueText)
        valueText = node().Get<Text>();
    valueText->text = _format(RoundToInt(_displayValue));
}

void LerpText::Bind(Binder& bind)
{
    bind.Optional("valueText", valueText);
    bind.Field("speedRatio", speedRatio);
    bind.Field("delay", delay);
}

} // namespace ox
