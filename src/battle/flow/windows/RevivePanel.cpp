/*
 * Offers a lost run a revival for an advert or for cash while a countdown runs. `_timerEnabled`
 * also says that the question is still open: each button claims it through TakeAnswer, so only the
 * first answer counts. An advert ends in GrantRevive or Decline, and a payment in GrantRevive or
 * in a renewed offer without cash. The payment request is not bound to the window's wait, so its
 * answer may come late and is judged by the flags as they stand then.
 */
#include "battle/flow/windows/RevivePanel.h"

#include "account/adverts/AdManager.h"
#include "account/net/RestAPI.h"
#include "account/net/Session.h"
#include "account/player/GameManager.h"
#include "account/wire/Rules.h"
#include "battle/flow/RunRules.h"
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
#include "foundations/ui/windows/Popup.h"
#include "foundations/ui/windows/Waiting.h"

namespace ox
{
namespace
{

constexpr float OfferSeconds = 5;
/// How long after asking the server the overlay appears, and the wait is given up.
constexpr float OverlaySeconds = 2;
constexpr float GiveUpSeconds = 5;
/// A revived run is given an item to help it on, after this long.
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
    // Rounded up, so 4.2 seconds left read as 5 and 0 appears only when the time is over. The last
    // frame can overshoot below zero, hence the clamp for the ring.
    timerText->text = ToString(CeilToInt(_remainTime));
    timerRing->fillAmount = Clamp01(_remainTime / OfferSeconds);
}

bool RevivePanel::TakeAnswer()
{
    // True for the first caller only, until OfferWithoutCash opens the question again.
    return std::exchange(_timerEnabled, false);
}

void RevivePanel::OnClickRevive()
{
    if (!TakeAnswer())
        return;

    _watchingAdvert = true;
    run().PreRevive();
    // Saved before the advert starts, with the changes of PreRevive in it. HandleAdAnswer rolls
    // them back and saves again if the revival is not earned.
    run().SaveGame(true);
    AdManager::Instance().ShowAd({this, [this](bool watched) { HandleAdAnswer(watched); }}, "Revive");
}

void RevivePanel::HandleAdAnswer(bool watched)
{
    _watchingAdvert = false;
    // A cash payment that arrived during the advert revives the run even if the advert was broken
    // off.
    if (watched || std::exchange(_paidWhileWatching, false))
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
    // The cash is checked first, so a tap without enough of it neither uses up the answer nor
    // stops the countdown.
    if (GameManager::Get().HasCash(Rules::ReviveCash) && TakeAnswer())
        PayCash();
}

void RevivePanel::PayCash()
{
    _awaitingCash = true;
    // Owned by the sign-in and not by this window, so the cash is still put right when the window
    // is gone.
    Settle(Session::Get().signIn, RestAPI::GameRevive(run().gameCompleteRequestModel.gameId), this);
    WaitForPayment();
}

Task<> RevivePanel::WaitForPayment()
{
    const double deadline = Time::time() + GiveUpSeconds;
    ShowOverlayWhenLate([this] { return _awaitingCash; }, {this, [](bool shown) { hud().ShowLoadingPopup(shown); }},
                        OverlaySeconds);
    co_await Wait::Until([this, deadline] { return !_awaitingCash || Time::time() >= deadline; });
    // If the flag is still set, the time ran out without an answer. Clearing it tells Settle that
    // the window has stopped waiting.
    if (std::exchange(_awaitingCash, false))
        OfferWithoutCash();
}

// Mends a payment that the server took after the window had stopped waiting for it, which the game used to ignore:
// the cash is shown as the server holds it, and the run is revived if it still can be, or else the player is told.
Task<> RevivePanel::Settle(Owner, Task<GameResponseModel> request, Ref<RevivePanel> panel)
{
    const GameResponseModel answer = co_await request;
    if (!answer.isSuccess())
    {
        if (panel)
            panel->TakeRefusal(answer);
        co_return;
    }

    GameManager& game = GameManager::Get();
    // Set before the panel is asked, so the balance is right even if the revival comes too late.
    // An answer without a balance has the price taken off the known one.
    game.SetCash(answer.playerCash.value_or(game.data.cash - Rules::ReviveCash));
    if (panel && panel->TakePayment())
        co_return;
    if (Popup* popup = game.GetPopup())
        popup->Show(Format(L("RevivePaidTooLate"), Rules::ReviveCash));
}

// During an advert the payment is only noted, and HandleAdAnswer acts on it. While the window
// waits, or its countdown runs again, the run is revived at once. Otherwise the offer is over, and
// false makes Settle tell the player.
bool RevivePanel::TakePayment()
{
    if (_watchingAdvert)
    {
        _paidWhileWatching = true;
        return true;
    }

    const bool inTime = std::exchange(_awaitingCash, false);
    if (!inTime && !_timerEnabled)
        return false;

    _timerEnabled = false;
    if (!inTime)
        hud().ShowToast(L("RevivePaidLate"));
    GrantRevive();
    return true;
}

/// Nothing was taken, or nobody can tell. Once the window has stopped waiting, the player has been offered the rest
/// already.
void RevivePanel::TakeRefusal(const GameResponseModel& answer)
{
    if (!std::exchange(_awaitingCash, false))
        return;
    // Only a refusal that surely took nothing is put down to missing cash.
    hud().ShowToast(answer.mayHaveGoneThrough || answer.code != ResponseCode::Refused ? answer.failureText()
                                                                                      : L("NotEnoughCash"));
    OfferWithoutCash();
}

void RevivePanel::OfferWithoutCash()
{
    // Hidden so that no second payment is sent while the first may still go through.
    cashButton->SetActive(false);
    // The countdown goes on from where the tap stopped it: with 3.2 seconds left then, 3.2 remain.
    _timerEnabled = true;
}

void RevivePanel::GrantRevive()
{
    Dismiss();
    run().Revive();
    // The gift is put in the saved run now, though the smith opens a second later, so it is kept
    // if the game ends in between.
    hud().randomItemPanel->Draw(RunRules::ReviveGiftTier);
    Tween::Delay(this, GiftDelaySeconds, [] { run().ShowSmith(); });
}

void RevivePanel::OnClickClose()
{
    if (TakeAnswer())
        Decline();
}

void RevivePanel::Decline()
{
    // The countdown arrives here with the flag still set. Clearing it prevents a second refusal
    // and lets TakePayment see that the offer is over.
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
