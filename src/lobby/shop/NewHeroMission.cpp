#include "lobby/shop/NewHeroMission.h"

#include "foundations/common/Localizer.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/home/WorldPanel.h"

namespace ox
{

void AskAboutNewHeroMission()
{
    Scene_Lobby& lobby = *Scene_Lobby::Instance;
    const auto onAnswer = [&lobby](bool yes) {
        if (!yes)
            return;
        lobby.tabManager->OnClick(LobbyScreen::Home);
        WorldPanel::Instance->OnClickMission();
    };
    lobby.FetchMission();
    lobby.popup->Show(L("NewUnitMission_Alert"), Popup::Type::YesNo, {lobby, onAnswer});
}

} // namespace ox
