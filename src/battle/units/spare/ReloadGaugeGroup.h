#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace ox
{

class Image;

/// The screen's one reload bar: it fills, then hides itself.
class ReloadGaugeGroup : public Component
{
public:
    static inline Ref<ReloadGaugeGroup> instance;

    Ref<Node> uiReloadGaugeObj;
    Ref<Image> uiReloadGauge;

    void Show(float seconds);
    void Hide();
    void Bind(Binder& bind) override;

protected:
    void Awake() override;

private:
    Tween _sequence;
};

} // namespace ox
