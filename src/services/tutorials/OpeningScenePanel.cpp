/*
 * Plays the opening story as one tween sequence while the lobby is hidden. Show clears what an
 * earlier run left behind, fades in the first picture and lets AppendPicture add the steps of each
 * picture in turn; the last step calls Hide, which can also be called earlier to break off.
 */
#include "services/tutorials/OpeningScenePanel.h"

#include "engine/animation/Tweens.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "lobby/Scene_Lobby.h"

#include <array>

namespace ox
{

namespace
{

constexpr float FadeSeconds = 1;
/// How long each picture's caption stays.
constexpr std::array HoldSeconds{2.5f, 2.5f, 2.5f, 3.5f, 3.5f, 3.5f};

void ShowLobby(bool shown)
{
    const Scene_Lobby& lobby = *Scene_Lobby::Instance;
    for (const Ref<CanvasGroup>& part : {lobby.top, lobby.main, lobby.bottom})
        part->SetActive(shown);
}

} // namespace

void OpeningScenePanel::Show()
{
    SetActive(true);
    // Stopped before anything is reset, or an older run would go on changing the same pictures.
    _sequence.Kill();
    ShowLobby(false);
    for (const Ref<Image>& picture : scene)
        picture->SetActive(picture == scene.front());
    scene.front()->color.a = 0;
    black->color.a = 0;

    const Sequence show(this);
    show.Append(Tweens::Fade(*scene.front(), 1, FadeSeconds));
    for (std::size_t i = 0; i < scene.size(); ++i)
        AppendPicture(show, i);
    _sequence = show.AppendCallback([this] { Hide(); });
}

/// Its caption, and the fade through black to whatever follows.
void OpeningScenePanel::AppendPicture(const Sequence& show, std::size_t index)
{
    Text& caption = *scene[index]->node().GetInChildren<Text>(true);
    caption.color.a = 0;
    // After the last picture there is no next one to show, so this only hides it.
    const auto turnPage = [this, index] {
        scene[index]->SetActive(false);
        if (index + 1 < scene.size())
            scene[index + 1]->SetActive(true);
    };

    // Four fades of a second and the hold: 6.5 seconds for the first picture, and 43 for the whole
    // story with its opening fade.
    show.Append(Tweens::Fade(caption, 1, FadeSeconds))
        .AppendInterval(HoldSeconds.at(index))
        .Append(Tweens::Fade(caption, 0, FadeSeconds))
        .Append(Tweens::Fade(*black, 1, FadeSeconds))
        .AppendCallback(turnPage)
        .Append(Tweens::Fade(*black, 0, FadeSeconds));
}

void OpeningScenePanel::Hide()
{
    _sequence.Kill();
    ShowLobby(true);
    SetActive(false);
}

void OpeningScenePanel::Bind(Binder& bind)
{
    // HoldSeconds is read by the picture's index, so the two lengths have to agree.
    if (bind.Optional("scene", scene) && scene.size() != HoldSeconds.size())
        bind.Fail("must name six pictures");
    bind.Field("black", black);
}

} // namespace ox
