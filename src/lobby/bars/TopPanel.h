#pragma once

#include "engine/core/DateTime.h"
#include "engine/graphics/Text.h"
#include "foundations/ui/displays/Gauge.h"
#include "foundations/ui/displays/LerpText.h"
#include "lobby/bars/GetMoneyEffect.h"

namespace ox
{

class BuyHeartPanel;

/// The top bar: level, hearts with their clock, gold and cash. A gain flies in before its counter moves.
class TopPanel : public Component
{
public:
    /// The counters, as their buttons number them.
    enum Counter
    {
        ExpCounter,
        HeartCounter,
        GoldCounter,
        CashCounter,
    };

    static inline Ref<TopPanel> Instance;

    Ref<Text> levelText;
    Ref<Gauge> expGauge;
    Ref<Gauge> heartGauge;
    Ref<Text> heartTimerText;
    Ref<GetMoneyEffect> heartGetEffect;
    Ref<BuyHeartPanel> buyHeartPanel;
    Ref<LerpText> goldText;
    Ref<GetMoneyEffect> goldGetEffect;
    Ref<LerpText> cashText;
    Ref<GetMoneyEffect> cashGetEffect;

    /// What the heart clock shows; it stops at zero.
    static TimeSpan TimeToNextHeart();

    void Init();
    /// Has gold, cash and hearts fly up from this screen point.
    void SetSpawnPos(Vec3 position);

    // With `force` a counter jumps to its value.
    void ReloadAll(bool force = false);
    void ReloadLevelExp(bool force = false);
    void ReloadHeart();
    void ReloadGold(bool force = false);
    void ReloadCash(bool force = false);
    /// While the clock stands at zero, it asks the server for the heart.
    void ReloadHeartTimer();

    void OnClickItem(int idx);
    /// Grants some of what the counter shows, in development mode only.
    void OnClickItemDev(int idx);

    void Bind(Binder& bind) override;

protected:
    void Awake() override { Instance = this; }

private:
    void ReloadHeartGauge();
    void OpenGoldOffers();

    /// The values that were shown last.
    int _lastHeart = -1;
    int _lastGold = -1;
    int _lastGem = -1;
};

} // namespace ox
