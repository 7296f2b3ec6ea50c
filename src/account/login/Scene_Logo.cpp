#include "account/login/Scene_Logo.h"

#include "account/player/ISceneController.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

namespace ox
{
namespace
{

constexpr float FadeInSeconds = 0.5f;
constexpr float HoldSeconds = 0.5f;
constexpr float FadeOutSeconds = 0.4f;

} // namespace

void Scene_Logo::Awake()
{
    logoImage->color.a = 0;
    Sequence(this)
        .Append(Tweens::Fade(*logoImage, 1, FadeInSeconds))
        // The first frames have been drawn by now, and the logo stands still while the login is made ready.
        .AppendCallback([] { Scene::Announce(SceneName::Login, HoldSeconds + FadeOutSeconds); })
        .AppendInterval(HoldSeconds)
        .Append(Tweens::Fade(*logoImage, 0, FadeOutSeconds))
        .OnComplete(this, [] { Scene::Load(SceneName::Login); });
}

void Scene_Logo::Bind(Binder& bind)
{
    bind.Field("logoImage", logoImage);
}

} // namespace ox
