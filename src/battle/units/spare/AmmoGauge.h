#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Prefab.h"
#include "foundations/ui/layout/RectWidget.h"

#include <vector>

namespace ox
{

class CanvasGroup;
class Image;

/// A bar of shots in stock. Every shot restarts a wait, after which the whole stock comes back.
class AmmoGauge : public RectWidget
{
public:
    Ref<CanvasGroup> canvasGroup;
    /// The fill of the exact stock, and that of its whole shots.
    Ref<Image> gauge;
    Ref<Image> ammoGauge;
    Prefab dividerPrefab;
    Ref<Node> dividersTransform;

    float max() const { return _maxValue; }
    bool HasAmmo() const { return _value >= 1; }

    void Set(int value, int maxValue);
    void SetMax(float max);
    void SetValue(int value);
    /// False when there is no shot left.
    bool UseAmmo();
    /// Spreads that many lines over the bar, in place of those it has.
    void SetDivider(int count);
    void AddDivider(float x);
    void ReloadGauge();

    // Kept for its owner; the bar itself does not read them.
    void SetMaxCallback(Callback<> callback) { _maxCallback = std::move(callback); }
    void SetReloadSpeed(float speed) { _addValuePerSecond = speed; }
    void SetSpeedRatio(float ratio) { _addValueRatio = ratio; }

    void Bind(Binder& bind) override;

protected:
    void Awake() override { dividerPrefab.HideOriginal(); }
    void Update() override;

private:
    float _maxValue = 0;
    float _value = 0;
    /// Seconds until the refill.
    float _reloadTimer = 0;
    std::vector<Ref<Node>> _dividers;
    Callback<> _maxCallback;
    float _addValuePerSecond = 1;
    float _addValueRatio = 1;
};

} // namespace ox
