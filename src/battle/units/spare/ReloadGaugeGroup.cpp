/*
 * Runs the bar as a single linear tween that `Show` starts from empty and whose end calls `Hide`.
 */
#include "battle/units/spare/ReloadGaugeGroup.h"

#include "engine/animation/Tweens.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Binder.h"

namespace ox
{

void ReloadGaugeGroup::Awake()
{
    instance = this;
    Hide();
}

void ReloadGaugeGroup::Show(float seconds)
{
    // Without this, an earlier tween would go on filling the bar and hide it too soon.
    _sequence.Kill();
    uiReloadGaugeObj->SetActive(true);
    uiReloadGauge->fillAmount = 0;
    _sequence = Tweens::Fill(*uiReloadGauge, 1, seconds).SetEase(Ease::Linear).OnComplete(this, [this] { Hide(); });
}

void ReloadGaugeGroup::Hide()
{
    _sequence.Kill();
    uiReloadGaugeObj->SetActive(false);
}

void ReloadGaugeGroup::Bind(Binder& bind)
{
    bind.Field("uiReloadGaugeObj", uiReloadGaugeObj);
    bind.Field("uiReloadGauge", uiReloadGauge);
}

} // namespace ox
