/*
 * Runs the placeholder advert from a prefab. Show creates it and waits until OnClickClose, reached
 * by the button or the back key, sets a result; then it destroys the node and returns that result.
 * Awake stops the game's time and takes the keyboard, and OnDestroy puts back the time scale that
 * Awake found.
 */
#include "engine/platform/AdvertPlaceholder.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/platform/BuildSettings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

namespace ox
{
Task<AdResult> AdvertPlaceholder::Show(Owner)
{
    const Ref<AdvertPlaceholder> advert = Prefab::Find("Platform/Advert").Instantiate().Get<AdvertPlaceholder>();
    // The task goes on reading the advert, so loading another scene must not take it away.
    Scene::KeepAcrossLoads(advert->node());
    co_await Wait::Until([&] { return advert->_result.has_value(); });

    advert->node().Destroy();
    co_return *advert->_result;
}

bool AdvertPlaceholder::OnKey(Key key)
{
    if (key == Key::Back)
        OnClickClose();
    return true;
}

void AdvertPlaceholder::Bind(Binder& bind)
{
    bind.Field("countdown", _countdown);
    bind.Field("progress", _progress);
    bind.Field("whileRunning", _whileRunning);
    bind.Field("whenFinished", _whenFinished);
    bind.Handler("OnClickClose", &AdvertPlaceholder::OnClickClose);
}

void AdvertPlaceholder::Awake()
{
    _gameTimeScale = Time::timeScale();
    Time::SetTimeScale(0);
    Input::TakeKeyboard(*this);

    _seconds = _secondsLeft = BuildSettings::Get("adverts.placeholderSeconds").AsFloat();
    Refresh();
}

void AdvertPlaceholder::Update()
{
    // Game time stands still at scale 0, so the countdown runs on real time.
    _secondsLeft -= Time::realDeltaTime();
    Refresh();
}

void AdvertPlaceholder::OnDestroy()
{
    Time::SetTimeScale(_gameTimeScale);
}

void AdvertPlaceholder::Refresh()
{
    _countdown->text = ToString(CeilToInt(_secondsLeft));
    // Falls from 1 to 0: with 3 of 5 seconds left it is 0.6.
    _progress->fillAmount = InverseLerp(0, _seconds, _secondsLeft);
    _whileRunning->SetActive(_secondsLeft > 0);
    _whenFinished->SetActive(_secondsLeft <= 0);
}

void AdvertPlaceholder::OnClickClose()
{
    // Exactly 0 seconds left counts as finished, in step with the nodes that Refresh switches.
    _result = _secondsLeft > 0 ? AdResult::Skipped : AdResult::Finished;
}
} // namespace ox
