/*
 * Lets the player go back to the battle or give the run up for good. Giving up deletes the saved
 * run and loads the lobby, and in the tutorial it first reports the tutorial as played.
 */
#include "battle/flow/windows/PausePanel.h"

#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "battle/flow/Scene_Game.h"
#include "engine/core/Format.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "foundations/common/text/Localizer.h"

namespace ox
{

void PausePanel::Show(bool withComment)
{
    Open();
    if (withComment)
        commentText->text =
            Format("{0}\n<size=23><color=#bbb>({1})</color></size>", L("PauseComment"), L("PauseComment2"));
}

void PausePanel::Update()
{
    // The back key does the same as the close button.
    if (Input::KeyWentDown(Key::Back))
        OnClickClose();
}

void PausePanel::OnClickGiveUp()
{
    if (isTutorial)
        SendTutorialSkip();
    // Deleted before the lobby loads, so that no run is left there to resume.
    run().DeleteSavedGame();
    Dismiss();
    Scene::Load(SceneName::Lobby);
}

void PausePanel::SendTutorialSkip()
{
    // Set at once, without waiting for the server's answer.
    GameManager::Get().tutorialSkipped = true;
    GameCompleteRequestModel report;
    report.theme = GameManager::TutorialTheme;
    RestAPI::GameComplete(report);
}

void PausePanel::Bind(Binder& bind)
{
    bind.Field("commentText", commentText);
    bind.Field("isTutorial", isTutorial);
    bind.Handler("Show", &PausePanel::Show);
    bind.Handler("OnClickClose", &PausePanel::OnClickClose);
    bind.Handler("OnClickGiveUp", &PausePanel::OnClickGiveUp);
}

} // namespace ox
