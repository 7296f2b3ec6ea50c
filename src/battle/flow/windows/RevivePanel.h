#pragma once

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
    Task<> PayCash();
    void GrantRevive();
    void Decline();

    Callback<> _cancelCallback;
    /// Seconds of game time.
    float _remainTime = 0;
    bool _timerEnabled = false;
};

} // namespace ox
