/*
 * Splits a value over a row of icons. `Init` rebuilds the row from the maximum, then `SetValue`
 * deals the value out from the first icon on. The sprite is remembered, so a rebuild dresses the
 * new icons too.
 */
#include "foundations/ui/displays/IconGauge.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"

#include <algorithm>

namespace ox
{

void IconGaugeItem::SetValue(int value, int maxValue)
{
    fillImage->SetActive(value > 0 && maxValue > 0);
}

void IconGaugeItem::SetSprite(Picture background, Picture fill)
{
    bgImage->sprite = background;
    fillImage->sprite = fill;
}

void IconGaugeItem::Bind(Binder& bind)
{
    bind.Field("bgImage", bgImage);
    bind.Field("fillImage", fillImage);
}

void IconGauge::Start()
{
    prefab.HideOriginal();
}

void IconGauge::Init(int maxValue, int value)
{
    // A unit of zero or less cannot divide the maximum, so the old row stays.
    if (numberUnit <= 0)
        return;

    Clear();
    _maxValue = maxValue;
    // Rounds up: a maximum of 25 in units of 10 needs three icons.
    const int count = CeilToInt(static_cast<double>(maxValue) / numberUnit);
    for (int i = 0; i < count; ++i)
        _items.push_back(prefab.InstantiateActive(&node()).Get<IconGaugeItem>());

    SetValue(value);
    if (_sprite)
        SetSprite(_sprite);
}

void IconGauge::SetValue(int value)
{
    _value = value;
    for (const Ref<IconGaugeItem>& item : _items)
    {
        // A value of 12 in units of 5 is dealt as 5, 5, 2 and then zeros, so three icons light up.
        const int share = std::min(value, numberUnit);
        item->SetValue(share, numberUnit);
        value -= share;
    }
}

void IconGauge::SetSprite(Picture sprite)
{
    _sprite = sprite;
    for (const Ref<IconGaugeItem>& item : _items)
        item->SetSprite(sprite, sprite);
}

void IconGauge::Clear()
{
    for (const Ref<IconGaugeItem>& item : _items)
    {
        // It lasts to the end of the frame, and must not take a place in the row until then.
        item->SetActive(false);
        item->node().Destroy();
    }
    _items.clear();
}

void IconGauge::Bind(Binder& bind)
{
    bind.Field("prefab", prefab);
    bind.Field("numberUnit", numberUnit);
}

} // namespace ox
