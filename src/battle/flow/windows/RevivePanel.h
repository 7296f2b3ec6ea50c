#pragma once

#include "account/wire/Responses.h"
#include "battle/flow/windows/BattleWindow.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"

namespace ox
{

class Image;
class ImageTextPair;
class Text;

/// Offers a lost run one more life, for an advert or for cash, and declines by itself after a few seconds.
class RevivePanel : public BattleWindow
{
public:
    Ref<Node> adButton;
    Ref<Node> cashButton;
    Ref<ImageTextPair> cashPrice;
    Ref<Text> timerText;
    /// Empties as the time runs out.
    Ref<Image> timerRing;
    Ref<Text> commentText;
    Ref<Text> currentCash;

    /// The callback runs unless the run is revived.
    void Show(Callback<> cancelCallback, bool adEnabled, bool cashEnabled);

    void OnClickRevive();
    void OnClickCashRevive();
    void OnClickClose();

    void Bind(Binder& bind) override;

protected:
    void Update() override;

private:
    void ReloadTimer();
    /// Stops the timer for the first answer; false for any that comes while that one is under way.
    bool TakeAnswer();
    void HandleAdAnswer(bool watched);
    void PayCash();
    Task<> WaitForPayment();
    /// The server has taken the cash. False when the run has ended and can no longer be revived.
    bool TakePayment();
    void TakeRefusal(const GameResponseModel& answer);
    void OfferWithoutCash();
    void GrantRevive();
    void Decline();

    /// Belongs to the player who paid, not to the window: the server takes the cash however late its answer comes.
    static Task<> Settle(Owner signIn, Task<GameResponseModel> request, Ref<RevivePanel> panel);

    Callback<> _cancelCallback;
    /// Seconds of game time.
    float _remainTime = 0;
    bool _timerEnabled = false;
    /// The window stands still for the payment's answer. It stops waiting after a while, but the call goes on.
    bool _awaitingCash = false;
    bool _watchingAdvert = false;
    /// An answer that came while the advert played: the run is revived whether it is watched or not.
    bool _paidWhileWatching = false;
};

} // namespace ox
