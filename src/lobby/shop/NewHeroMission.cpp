/*
 * Fetches the missions and asks whether to see them; accepting opens the home tab first and then
 * the missions on its world panel.
 */
#include "lobby/shop/NewHeroMission.h"

#include "foundations/common/text/Localizer.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/home/WorldPanel.h"

namespace ox
{

void AskAboutNewHeroMission()
{
    Scene_Lobby& lobby = *Scene_Lobby::Instance;
    const auto showMissions = [&lobby] {
        lobby.tabManager->OnClick(LobbyScreen::Home);
        WorldPanel::Instance->OnClickMission();
    };
    lobby.FetchMission();
    lobby.popup->Ask(L("NewUnitMission_Alert"), {lobby, showMissions});
}

} // namespace ox
