#pragma once

#include "engine/core/Task.h"
#include "engine/platform/AdNetwork.h"
#include "engine/scene/Component.h"
#include "engine/ui/Input.h"

namespace ox
{
class Image;
class Text;

/// What the desktop shows in place of an advert: a countdown over the whole screen, and a close button.
/// As under a real advert, the game stands still meanwhile.
class AdvertPlaceholder : public Component, public IKeyboardHandler
{
public:
    /// Ends when the player closes the advert: finished after the countdown, skipped before.
    static Task<AdResult> Show(Owner owner);

    /// The back key closes the advert. No key reaches the game beneath it.
    bool OnKey(Key key) override;
    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnClickClose();

    Ref<Text> _countdown;
    Ref<Image> _progress;
    Ref<Node> _whileRunning;
    Ref<Node> _whenFinished;

    float _seconds = 0;
    float _secondsLeft = 0;
    float _gameTimeScale = 1;
    std::optional<AdResult> _result;
};
} // namespace ox
