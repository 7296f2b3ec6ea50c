/*
 * Puts a yes-or-no question or a parting notice into the lobby's message box.
 */
#include "services/settings/AccountDialogs.h"

#include "engine/scene/Scene.h"
#include "lobby/Scene_Lobby.h"

namespace ox::AccountDialogs
{

void Confirm(std::string question, Callback<> onYes)
{
    // The box reports No as well, which is dropped here. The wrapper goes under the owner of
    // onYes.
    const auto answer = [onYes](bool yes) {
        if (yes)
            onYes();
    };
    Scene_Lobby::Instance->popup->Show(std::move(question), Popup::Type::YesNo, {onYes.owner(), answer});
}

void TellAndLeave(std::string notice)
{
    const Ref<Scene_Lobby> lobby = Scene_Lobby::Instance;
    lobby->popup->Show(std::move(notice), Popup::Type::Ok, {lobby, [](bool) { Scene::Load(SceneName::Login); }});
}

} // namespace ox::AccountDialogs
