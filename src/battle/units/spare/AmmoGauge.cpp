/*
 * Keeps a stock of shots and shows it as two fills with divider lines. `UseAmmo` takes a shot and
 * restarts the wait that `Update` counts down, and changes to the stock or its maximum redraw the
 * fills through `ReloadGauge`.
 */
#include "battle/units/spare/AmmoGauge.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Binder.h"

#include <utility>

namespace ox
{

namespace
{

constexpr float BarWidth = 80;
constexpr float RefillSeconds = 3;
constexpr float RefillSecondsWhenEmpty = 2;

} // namespace

void AmmoGauge::Set(int value, int maxValue)
{
    // Stored first, so that the redraw in `SetMax` sees both new numbers.
    _value = static_cast<float>(value);
    SetMax(static_cast<float>(maxValue));
}

void AmmoGauge::SetMax(float max)
{
    _maxValue = max;
    // Five shots need four lines; a maximum of 0 gives -1 and draws none.
    SetDivider(ToInt(max) - 1);
    ReloadGauge();
}

void AmmoGauge::SetValue(int value)
{
    _value = static_cast<float>(value);
    ReloadGauge();
}

bool AmmoGauge::UseAmmo()
{
    if (!HasAmmo())
        return false;
    _value -= 1;
    // The shot that empties the stock waits 2 seconds instead of 3.
    _reloadTimer = Approximately(_value, 0) ? RefillSecondsWhenEmpty : RefillSeconds;
    ReloadGauge();
    return true;
}

void AmmoGauge::Update()
{
    // A timer at rest is not counted down further, so the refill happens once per wait.
    if (_reloadTimer <= 0 || (_reloadTimer -= Time::deltaTime()) > 0)
        return;
    _value = _maxValue;
    ReloadGauge();
}

void AmmoGauge::SetDivider(int count)
{
    for (const Ref<Node>& divider : std::exchange(_dividers, {}))
        divider->Destroy();
    // Four lines on a bar of 80 stand at 16, 32, 48 and 64.
    for (int line = 1; line <= count; ++line)
        AddDivider(BarWidth / (count + 1) * line);
}

void AmmoGauge::AddDivider(float x)
{
    Node& divider = dividerPrefab.InstantiateActive(dividersTransform.Get());
    divider.anchoredPosition = {x, 0};
    _dividers.push_back(&divider);
}

void AmmoGauge::ReloadGauge()
{
    if (gauge)
        gauge->fillAmount = InverseLerp(0, _maxValue, _value);
    // A full stock of 2.5 fills `gauge` entirely but this one only to 0.8.
    if (ammoGauge)
        ammoGauge->fillAmount = InverseLerp(0, _maxValue, std::floor(_value));
}

void AmmoGauge::Bind(Binder& bind)
{
    RectWidget::Bind(bind);
    bind.Optional("canvasGroup", canvasGroup);
    bind.Optional("gauge", gauge);
    bind.Optional("ammoGauge", ammoGauge);
    bind.Field("dividerPrefab", dividerPrefab);
    bind.Field("dividersTransform", dividersTransform);
}

} // namespace ox
