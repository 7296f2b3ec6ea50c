#include "battle/flow/windows/RevivePanel.h"

#include "account/adverts/AdManager.h"
#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "account/wire/Rules.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/windows/RandomItemPanel.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/ui/displays/ImageTextPair.h"
#include "foundations/ui/windows/Waiting.h"

namespace ox
{
namespace
{

constexpr float OfferSeconds = 5;
/// How long after asking the server the overlay appears, and the wait is given up.
constexpr float OverlaySeconds = 2;
constexpr float GiveUpSeconds = 5;
/// A revived run is given an item to help it on.
constexpr int GiftTier = 2;
constexpr float GiftDelaySeconds = 1;

} // namespace

void RevivePanel::Show(Callback<> cancelCallback, bool adEnabled, bool cashEnabled)
{
    run().KeepReviveOffer(adEnabled);
    Open();
    Audio::Play("se_revive");

    adButton->SetActive(adEnabled);
    cashButton->SetActive(cashEnabled);
    cashPrice->SetText(ToString(Rules::ReviveCash));
    commentText->text = cashEnabled ? L("CashRevive?") : L("AdRevive?");
    currentCash->text = Format(L("CurrentCashFormat"), GameManager::Get().data.cash);

    _cancelCallback = std::move(cancelCallback);
    _remainTime = OfferSeconds;
    _timerEnabled = true;
    ReloadTimer();
}

void RevivePanel::Update()
{
    if (!_timerEnabled)
        return;

    _remainTime -= Time::deltaTime();
    ReloadTimer();
    if (_remainTime <= 0)
        Decline();
}

void RevivePanel::ReloadTimer()
{
    timerText->text = ToString(CeilToInt(_remainTime));
    timerRing->fillAmount = Clamp01(_remainTime / OfferSeconds);
}

bool RevivePanel::TakeAnswer()
{
    return std::exchange(_timerEnabled, false);
}

void RevivePanel::OnClickRevive()
{
    if (!TakeAnswer())
        return;

    run().PreRevive();
    run().SaveGame(true);
    AdManager::Instance().ShowAd({this, [this](bool watched) { HandleAdAnswer(watched); }}, "Revive");
}

void RevivePanel::HandleAdAnswer(bool watched)
{
    if (watched)
    {
        GrantRevive();
        return;
    }
    run().RollbackRevive();
    run().SaveGame(true);
    Decline();
}

void RevivePanel::OnClickCashRevive()
{
    if (GameManager::Get().HasCash(Rules::ReviveCash) && TakeAnswer())
        PayCash();
}

Task<> RevivePanel::PayCash()
{
    const Task<GameResponseModel> request = RestAPI::GameRevive();
    const auto isWaiting = [request, deadline = Time::time() + GiveUpSeconds] {
        return request.IsRunning() && Time::time() < deadline;
    };
    ShowOverlayWhenLate(isWaiting, {this, [](bool shown) { hud().ShowLoadingPopup(shown); }}, OverlaySeconds);
    co_await Wait::Until(std::not_fn(isWaiting));

    if (request.IsDone() && request.result().isSuccess())
    {
        GameManager& game = GameManager::Get();
        game.SetCash(game.data.cash - Rules::ReviveCash);
        GrantRevive();
        co_return;
    }
    if (request.IsDone())
        hud().ShowToast(L("NotEnoughCash"));
    cashButton->SetActive(false);
    _timerEnabled = true;
}

void RevivePanel::GrantRevive()
{
    Dismiss();
    run().Revive();
    hud().randomItemPanel->Draw(GiftTier);
    Tween::Delay(this, GiftDelaySeconds, [] { run().ShowSmith(); });
}

void RevivePanel::OnClickClose()
{
    if (TakeAnswer())
        Decline();
}

void RevivePanel::Decline()
{
    _timerEnabled = false;
    Dismiss();
    _cancelCallback();
}

void RevivePanel::Bind(Binder& bind)
{
    bind.Field("adButton", adButton);
    bind.Field("cashButton", cashButton);
    bind.Field("cashPrice", cashPrice);
    bind.Field("timerText", timerText);
    bind.Field("timerRing", timerRing);
    bind.Field("commentText", commentText);
    bind.Field("currentCash", currentCash);
    bind.Handler("OnClickRevive", &RevivePanel::OnClickRevive);
    bind.Handler("OnClickCashRevive", &RevivePanel::OnClickCashRevive);
    bind.Handler("OnClickClose", &RevivePanel::OnClickClose);
}

} // namespace ox
