/*
 * Registers a new account, or moves an existing one onto the current sign-in id with a secret
 * code, and in both cases hands the id to Auth, so that the player enters through the ordinary
 * sign-in. Registering goes from a name check through a confirmation panel to the request. Both
 * requests run through _request, and their id comes from signInId(), so it depends on the kind of
 * sign-in tried last.
 */
#include "account/login/NameField.h"
#include "account/login/Scene_Login.h"
#include "account/net/RestAPI.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/ui/windows/Popup.h"

namespace ox
{
namespace
{

/// A new account under a sign-in id that had one before, deleted since: what the device kept of the former account,
/// its open deals among it, is not the new one's.
void ForgetFormerAccount(const std::string& id)
{
    // DeleteAccountKeys takes no account and goes by the prefix, so the prefix is lent to the new
    // id for this one call and then put back.
    const std::string signedIn = std::exchange(ZorvPrefs::keyPrefix(), id);
    ZorvPrefs::DeleteAccountKeys();
    ZorvPrefs::keyPrefix() = signedIn;
}

} // namespace

void Scene_Login::OpenRegisterPanel()
{
    // An automatic login has no id to register under: the player has to sign in first.
    if (signInId().empty())
        return ReadyToAuth(true);
    ShowLogin(false);
    userName->Clear();
    fortrelName->Clear();
}

bool Scene_Login::CheckName() const
{
    return userName->state() == NameField::State::Valid && fortrelName->state() == NameField::State::Valid;
}

void Scene_Login::OnClickRegister()
{
    if (CheckName())
        nameConfirmPanel->SetActive(true);
    else
        popup->Show(L("NameNotVerified"));
}

void Scene_Login::OnClickNameConfirm()
{
    nameConfirmPanel->SetActive(false);
    _request.Run([this] { return Register(signInId()); });
}

void Scene_Login::OnClickNameCancel()
{
    nameConfirmPanel->SetActive(false);
}

void Scene_Login::OnClickCloseRegister()
{
    ShowLogin(true);
    ReadyToAuth(true);
}

Task<> Scene_Login::Register(std::string id)
{
    // Checked again because the confirmation panel lay in between. For a Test sign-in the id is
    // whatever the input field holds now, so it can be empty.
    if (id.empty() || !CheckName())
        co_return;

    ShowLoading(true);
    const ResponseModel answer = co_await RestAPI::Register({.type = static_cast<int>(_accountType),
                                                             .id = id,
                                                             .userName = userName->name(),
                                                             .fortrelName = fortrelName->name(),
                                                             .kingPostfix = userName->postfix(),
                                                             .fortrelPostfix = fortrelName->postfix()});
    ShowLoading(false);
    if (!answer.isSuccess())
    {
        Log::Warning("Register failed: {}", answer.msg);
        co_return popup->Show(answer.failureText());
    }
    // Has to come before Auth: a login that succeeds reads this id's preferences, and a tutorial
    // mark left by the former account would send the new player to the lobby.
    ForgetFormerAccount(id);
    ShowLogin(true);
    Auth(id);
}

void Scene_Login::OnClickAccountTransfer()
{
    accountTransferPopup->SetActive(true);
}

void Scene_Login::OnClickAccountTransferConfirm(bool yes)
{
    // A Test sign-in can receive an account in development mode only. When a condition fails, a
    // yes does nothing and the popup stays open.
    const bool mayReceiveAccount = _accountType != AccountType::Test || Constants::DEVELOPMENT_MODE();
    if (!yes)
        accountTransferPopup->SetActive(false);
    else if (mayReceiveAccount && !signInId().empty() && !secretCodeInput->text().empty())
        _request.Run([this] { return Transfer(signInId()); });
}

Task<> Scene_Login::Transfer(std::string id)
{
    const TransferRequestModel request{
        .type = static_cast<int>(_accountType), .id = id, .secretCode = secretCodeInput->text()};
    const ResponseModel answer = co_await WithOverlayWhenLate(RestAPI::AccountTransfer(request),
                                                              {this, [this](bool shown) { ShowLoading(shown); }});
    // The popup stays open behind the message, so the code can be corrected and sent again.
    if (!answer.isSuccess())
        co_return popup->Show(answer.failureText());

    accountTransferPopup->SetActive(false);
    ShowLogin(true);
    Auth(id);
}

} // namespace ox
