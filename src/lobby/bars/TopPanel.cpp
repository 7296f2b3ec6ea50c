/*
 * Keeps the counters of the top bar in step with the player's data. `Init` subscribes a redraw to
 * each kind of change, draws everything once and starts the repeating heart clock. The heart, gold
 * and cash redraws compare the present value with the one noted last: a large enough gain launches
 * coins and moves the counter when they arrive, and other changes move it at once. The arrival
 * handlers read the player's data anew, so a counter shows the value of that moment, not of the
 * launch.
 */
#include "lobby/bars/TopPanel.h"

#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "account/wire/Rules.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Constants.h"
#include "foundations/common/WorkTimer.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/bars/Gauges.h"
#include "lobby/shop/BuyHeartPanel.h"
#include "lobby/shop/ShopPanel.h"

#include <algorithm>

namespace ox
{

namespace
{

constexpr float ClockTickSeconds = 0.5f;
/// Smaller gains come from the clock, and are not celebrated.
constexpr int FewestFlyingHearts = 5;
constexpr float HeartEchoSeconds = 0.05f;
constexpr int GoldPerCoin = 50;
constexpr double CashPerGem = 2;

// What the development buttons grant.
constexpr int DevTapsPerLevel = 4;
constexpr int DevHearts = 5;
constexpr int DevGold = 1000;
constexpr int DevCash = 100;

const PlayerData& Player()
{
    return GameManager::Get().data;
}

/// Notes what a counter shows now, and returns the change. There is none from an empty or unset counter.
int TakeChange(int& last, int now)
{
    const int before = std::exchange(last, now);
    // A counter starts at -1, so the first draw celebrates nothing; from 120 to 170 the result is
    // 50. The difference is taken in double, where two ints cannot overflow.
    return before > 0 ? ToInt(static_cast<double>(now) - before) : 0;
}

} // namespace

TimeSpan TopPanel::TimeToNextHeart()
{
    // Once the period has passed the difference turns negative and is raised to exactly zero,
    // which `ReloadHeartTimer` tests for.
    return std::max(TimeSpan(), Rules::HeartPeriod - (DateTime::Now() - GameManager::Get().lastHeartTime));
}

void TopPanel::Init()
{
    using enum GameManager::CallbackType;
    GameManager& game = GameManager::Get();
    game.Subscribe(Exp, this, [this] { ReloadLevelExp(); });
    game.Subscribe(LevelUp, this, [this] { ReloadLevelExp(); });
    game.Subscribe(Heart, this, [this] { ReloadHeart(); });
    game.Subscribe(Gold, this, [this] { ReloadGold(); });
    game.Subscribe(Cash, this, [this] { ReloadCash(); });
    // Forced, so the counters that take `force` start at their values. It also notes the first
    // amounts, against which later changes are measured.
    ReloadAll(true);
    WorkTimer::Do("HeartTimer", this, ClockTickSeconds, [this] { ReloadHeartTimer(); }, {.loop = true});
}

void TopPanel::SetSpawnPos(Vec3 position)
{
    for (const auto& effect : {goldGetEffect, cashGetEffect, heartGetEffect})
        effect->SetSpawnPos(position);
}

void TopPanel::ReloadAll(bool force)
{
    ReloadLevelExp(force);
    ReloadHeart();
    ReloadGold(force);
    ReloadCash(force);
}

void TopPanel::ReloadLevelExp(bool force)
{
    if (levelText)
        levelText->text = ToString(Player().level);
    // At the top level there is no next level to fill towards, so the gauge is set to 0 of 0 and
    // the experience table is not asked.
    if (Player().level >= Constants::PlayerMaxLv)
        expGauge->Set(0, 0, force);
    else
        expGauge->Set(Player().exp, Constants::GetNextPlayerExp(Player().level), force);
}

void TopPanel::ReloadHeart()
{
    const int gain = TakeChange(_lastHeart, Player().heart);
    // Losses are negative and fall to the other branch, as do gains of one to four hearts.
    if (gain >= FewestFlyingHearts)
    {
        Audio::Play("se_get_meat");
        Audio::Play("se_get_meat", 1, HeartEchoSeconds);
        const auto arrive = [this] {
            Audio::Play("se_bag_open");
            ReloadHeartGauge();
        };
        heartGetEffect->Show(gain, {this, arrive});
    }
    else
        ReloadHeartGauge();
    // Redrawn at once because the new count may have reached or left the maximum, which decides
    // whether the clock is visible.
    ReloadHeartTimer();
}

void TopPanel::ReloadHeartGauge()
{
    ShowCount(*heartGauge, Player().heart, GameManager::Get().GetMaxHeart(), false);
}

void TopPanel::ReloadHeartTimer()
{
    const GameManager& game = GameManager::Get();
    heartTimerText->SetActive(!game.IsMaxHeart());
    if (game.IsMaxHeart())
        return;

    const TimeSpan left = TimeToNextHeart();
    // Total minutes, not the minutes within the hour: 75 minutes would read 75:00, and nine
    // minutes and five seconds 09:05.
    heartTimerText->text = Format("{0:00}:{1:00}", FloorToInt(left.totalMinutes()), left.seconds());
    // Holds on each tick while the clock is at zero, so the request can be repeated until the last
    // heart time moves on or the hearts are full.
    if (left == TimeSpan())
        Scene_Lobby::Instance->RecoverHeart();
}

void TopPanel::ReloadGold(bool force)
{
    const int change = TakeChange(_lastGold, Player().gold);
    if (change != 0)
        Audio::Play("se_ingame_money");

    const auto arrive = [this, force] {
        Audio::Play("se_get_gold");
        goldText->Set(Player().gold, "{0}", force);
    };
    // The division drops the remainder: a gain of 120 sends two coins. A gain of 49 gives zero,
    // for which `Show` calls back at once in the lobby, so the counter moves without coins.
    if (change > 0)
        goldGetEffect->Show(change / GoldPerCoin, {this, arrive});
    else
        goldText->Set(Player().gold, "{0}", force);
}

void TopPanel::ReloadCash(bool force)
{
    const int change = TakeChange(_lastGem, Player().cash);
    // Unlike gold, cash that is spent makes no sound.
    if (change <= 0)
    {
        cashText->Set(Player().cash, "{0}", force);
        return;
    }

    Audio::Play("se_get_gem");
    const auto arrive = [this, force] {
        Audio::Play("se_get_gem2");
        cashText->Set(Player().cash, "{0}", force);
    };
    // Rounded up, so that even a gain of 1 sends a gem; a gain of 5 sends three.
    cashGetEffect->Show(CeilToInt(change / CashPerGem), {this, arrive});
}

void TopPanel::OnClickItem(int idx)
{
    if (idx == HeartCounter)
        buyHeartPanel->Show();
    else if (idx == GoldCounter)
        OpenGoldOffers();
}

void TopPanel::OpenGoldOffers()
{
    ShopPanel::Instance->ScrollToGoldOffers();
    TabManager& tabs = *Scene_Lobby::Instance->tabManager;
    // When the shop is already open the scrolling is enough. Leaving here keeps `skipScrollInit`
    // from being set with no tab change to follow.
    if (tabs.index == LobbyScreen::Shop)
        return;

    // Set before the click, so that it already holds when the tab changes.
    ShopPanel::Instance->skipScrollInit = true;
    tabs.OnClick(LobbyScreen::Shop);
}

void TopPanel::OnClickItemDev(int idx)
{
    if (!Constants::DEVELOPMENT_MODE())
        return;

    // Sends the request and adds the same amount locally without waiting for an answer. The
    // request and the member function must therefore concern the same counter.
    const auto grant = [](auto request, void (GameManager::*add)(int), int amount) {
        request(TestRequestModel{.value = amount});
        (GameManager::Get().*add)(amount);
    };
    // A quarter of what the level needs, in whole numbers: 100 gives 25 a tap, while 10 gives 2
    // and so takes five taps from empty.
    if (idx == ExpCounter)
        grant(RestAPI::AddExp, &GameManager::AddExp, Constants::GetNextPlayerExp(Player().level) / DevTapsPerLevel);
    else if (idx == HeartCounter)
        grant(RestAPI::AddHeart, &GameManager::AddHeart, DevHearts);
    else if (idx == GoldCounter)
        grant(RestAPI::AddGold, &GameManager::AddGold, DevGold);
    else if (idx == CashCounter)
        grant(RestAPI::AddCash, &GameManager::AddCash, DevCash);
}

void TopPanel::Bind(Binder& bind)
{
    // The only optional field here, which is why `ReloadLevelExp` tests it for null.
    bind.Optional("levelText", levelText);
    bind.Field("expGauge", expGauge);
    bind.Field("heartGauge", heartGauge);
    bind.Field("heartTimerText", heartTimerText);
    bind.Field("heartGetEffect", heartGetEffect);
    bind.Field("buyHeartPanel", buyHeartPanel);
    bind.Field("goldText", goldText);
    bind.Field("goldGetEffect", goldGetEffect);
    bind.Field("cashText", cashText);
    bind.Field("cashGetEffect", cashGetEffect);
    bind.Handler("OnClickItem", &TopPanel::OnClickItem);
    bind.Handler("OnClickItemDev", &TopPanel::OnClickItemDev);
}

} // namespace ox
