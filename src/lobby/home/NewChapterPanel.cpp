/*
 * Unfolds up to two banners in turn and then fades in the confirm button. `Show` keeps a running
 * delay to which each visible banner adds a second and a hidden one nothing, so the button waits 2
 * seconds after both and 1 after a single one. Hiding the window also has the lobby check its
 * elite tutorial.
 */
#include "lobby/home/NewChapterPanel.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/ui/windows/Fading.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/home/Themes.h"

namespace ox
{

namespace
{

constexpr float UnfoldSeconds = 0.5f;
constexpr float SecondsPerBanner = 1;
constexpr float GlowSeconds = 1;

/// Returns how long the next thing should wait for it.
float Unfold(const NewChapterPanel::Banner& banner, int theme, float delay)
{
    // The glow loops for ever, so a banner shown again must drop its old tweens, and a hidden one
    // must not keep them.
    Tween::KillAll(banner.root);
    Tween::KillAll(banner.effect);
    banner.root->SetActive(theme > 0);
    if (theme <= 0)
        return 0;

    banner.text->text = Format("{0} {1} {2}", L("Theme"), theme, ThemeName(theme));
    banner.icon->SetValue(theme);
    // The banner stays flat until its turn comes, as the height grows only after `delay`.
    banner.root->localScale = {1, 0};
    Tweens::ScaleY(*banner.root, 1, UnfoldSeconds).SetDelay(delay);
    banner.effect->color.a = 0;
    Tweens::Fade(*banner.effect, 1, GlowSeconds).SetEase(Ease::Linear).SetLoops(Tween::Forever, Tween::Loop::Yoyo);
    // Longer than the unfolding, which leaves half a second of rest before the next.
    return SecondsPerBanner;
}

void BindBanner(Binder& bind, const std::string& name, NewChapterPanel::Banner& banner)
{
    bind.Field(name, banner.root);
    bind.Field(name + "Effect", banner.effect);
    bind.Field(name + "Text", banner.text);
    bind.Field(name + "Icon", banner.icon);
}

} // namespace

void NewChapterPanel::Show(int challenge, int chapter)
{
    Scene_Lobby::Instance->OpenWindow(*this);
    float delay = Unfold(newChallenge, challenge, 0);
    delay += Unfold(newChapter, chapter, delay);
    Fading::In(*confirmButton, UnfoldSeconds).SetDelay(delay);
}

void NewChapterPanel::Hide()
{
    Scene_Lobby::Instance->CloseWindow(*this);
    Scene_Lobby::Instance->CheckEliteTutorial();
}

void NewChapterPanel::Bind(Binder& bind)
{
    BindBanner(bind, "newChallenge", newChallenge);
    BindBanner(bind, "newChapter", newChapter);
    bind.Field("confirmButton", confirmButton);
    bind.Handler("Hide", &NewChapterPanel::Hide);
}

} // namespace ox
