// What the settings window does to the account: renaming, moving, leaving and deleting it.
#include "services/settings/SettingsPanel.h"

#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "lobby/Scene_Lobby.h"
#include "services/settings/NicknameChangePopup.h"

namespace ox
{
namespace
{

/// Drops the token, on disk too, and what the next player's login would not replace.
void SignOut()
{
    RestAPI::ClearAccessToken();
    // Saving after the token is cleared is what carries the removal to disk, along with any other
    // change to the prefs made before this call.
    ZorvPrefs::Save();

    GameManager& game = GameManager::Get();
    game.missionModel.reset();
    game.postModel.reset();
}

} // namespace

void SettingsPanel::OnClickChangeNickname()
{
    // Not forced, so the window shows its price and a cancel button.
    nicknameChangePopup->Show(false);
}

void SettingsPanel::OnClickAccountTransfer()
{
    Scene_Lobby::Instance->popup->Ask(L("TransferNotification"), {this, [this] { ShowAccountTransferCode(); }});
}

Task<> SettingsPanel::ShowAccountTransferCode()
{
    // Held across the wait, so the loading sign is taken down on the same lobby that put it up.
    const Ref<Scene_Lobby> lobby = Scene_Lobby::Instance;
    lobby->ShowLoading(true);
    const TransferCodeResponseModel answer = co_await RestAPI::GetAccountTransferCode();
    lobby->ShowLoading(false);

    if (answer.isSuccess())
        lobby->popup->Show(Format("<size=26>{0}</size>\n\n{1}\n\n<size=24>{2}</size>", L("TransferCodeIs"),
                                  Text::Literal(answer.secretCode), L("TransferCodeWarning")));
    else
        lobby->popup->Show(L("CannotTransfer"));
}

Task<> SettingsPanel::Logout()
{
    // The save has to finish before SignOut, which drops the token that requests to the server
    // rely on.
    co_await Scene_Lobby::Instance->SaveBeforeLeaving();
    SignOut();
    Scene::Load(SceneName::Login);
}

void SettingsPanel::LeftAccountStep1()
{
    Scene_Lobby::Instance->popup->Ask(L("ConfirmDeleteAccount"), {this, [this] { LeftAccountStep2(); }});
}

void SettingsPanel::LeftAccountStep2()
{
    // Clears what was typed in an earlier attempt, so the phrase must be entered anew each time.
    leftInputField->SetText("");
    OpenOver(*leftConfirmPopup);
}

void SettingsPanel::OnClickLeftConfirmInputButton(bool yes)
{
    // The phrase is checked only for a yes, and must match the text of the current language
    // exactly. A wrong one leaves the box open for another try; a no closes it whatever was typed.
    if (yes && leftInputField->text() != L("DeleteAccountConfirmMessage"))
    {
        Scene_Lobby::Instance->popup->Show(L("DeleteAccountMessageWrong"));
        return;
    }

    leftConfirmPopup->SetActive(false);
    if (yes)
        LeftAccountStep3();
}

Task<> SettingsPanel::LeftAccountStep3()
{
    Scene_Lobby::Instance->ShowLoading(true);
    const ResponseModel answer = co_await RestAPI::LeftAccount();
    Scene_Lobby::Instance->ShowLoading(false);
    // Until the server agrees, nothing is erased here, and the player stays signed in.
    if (!answer.isSuccess())
        co_return;

    // Comes before SignOut, whose save then writes both removals to disk.
    ZorvPrefs::DeleteAccountKeys();
    SignOut();
    Scene_Lobby::Instance->TellAndLeave(L("DeleteAccountDone"));
}

} // namespace ox
