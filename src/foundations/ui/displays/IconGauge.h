#pragma once

#include "engine/graphics/Image.h"
#include "engine/scene/Prefab.h"

#include <vector>

namespace ox
{

/// One icon of an `IconGauge`. It is on or off, never partly filled.
class IconGaugeItem : public Component
{
public:
    Ref<Image> bgImage;
    Ref<Image> fillImage;

    void SetValue(int value, int maxValue);
    void SetSprite(Picture background, Picture fill);

    void Bind(Binder& bind) override;
};

/// Shows a value as a row of icons. A layout group on its node places them.
class IconGauge : public Component
{
public:
    /// Carries an `IconGaugeItem`.
    Prefab prefab;
    /// What one icon stands for.
    int numberUnit = 1;

    int value() const { return _value; }
    int maxValue() const { return _maxValue; }

    void Init(int maxValue, int value);
    void SetValue(int value);
    /// For every icon, present and future.
    void SetSprite(Picture sprite);
    void Clear();

    void Bind(Binder& bind) override;

protected:
    void Start() override;

private:
    int _maxValue = 0;
    int _value = 0;
    std::vector<Ref<IconGaugeItem>> _items;
    Picture _sprite;
};

} // namespace ox
