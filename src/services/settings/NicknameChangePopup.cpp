/*
 * Runs the rename window, from its free or paid layout to the request. Show sets _nameBan, on
 * which the layout and cost() depend; OnClickConfirm checks the cash and asks once more, and only
 * a yes there sends the names. A success ends in TellAndLeave, while a failure shows its reason
 * and leaves the window open.
 */
#include "services/settings/NicknameChangePopup.h"

#include "account/Price.h"
#include "account/login/NameField.h"
#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "account/wire/Rules.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/text/Localizer.h"
#include "lobby/Scene_Lobby.h"

namespace ox
{
namespace
{

constexpr float ConfirmXBesideCancel = -140;

} // namespace

void NicknameChangePopup::Show(bool nameBan)
{
    PopupManager::Instance().Add(this);
    // Has to be set before cost() is called below, which reads it.
    _nameBan = nameBan;
    userNameField->Clear();
    fortrelNameField->Clear();
    SetActive(true);

    priceBox->SetActive(!nameBan);
    price->SetPrice(0, Rules::RenameCash, cost() == 0);
    warningBox->SetActive(nameBan);
    // Alone, the confirm button sits at 0; with the cancel button beside it, it moves to -140.
    confirmButton->anchoredPosition.x = nameBan ? 0 : ConfirmXBesideCancel;
    cancelButton->SetActive(!nameBan);
}

int NicknameChangePopup::cost() const
{
    // The condition covers both cases: a forced rename or a free one still unused costs 0, any
    // other costs RenameCash.
    return _nameBan || GameManager::Get().data.model.hasFreeRename ? 0 : Rules::RenameCash;
}

void NicknameChangePopup::OnClickConfirm()
{
    // The cost is worked out afresh at the click, and the question names the same amount that was
    // checked.
    if (GameManager::Get().HasCash(cost()))
        Scene_Lobby::Instance->popup->Ask(Format(L("ChangeNicknameConfirm"), cost()),
                                          {this, [this] { RequestChangeNickname(); }});
    else
        Scene_Lobby::Instance->popup->Show(L("NotEnoughGem"));
}

Task<> NicknameChangePopup::RequestChangeNickname()
{
    const ChangeNicknameRequestModel request{.userName = userNameField->name(),
                                             .fortrelName = fortrelNameField->name(),
                                             .kingPostfix = userNameField->postfix(),
                                             .fortrelPostfix = fortrelNameField->postfix()};
    Scene_Lobby::Instance->ShowLoading(true);
    const ResponseModel answer = co_await RestAPI::ChangeNickname(request);
    // Taken down before the answer is looked at, so that neither outcome leaves the loading sign
    // up.
    Scene_Lobby::Instance->ShowLoading(false);
    if (!answer.isSuccess())
    {
        Scene_Lobby::Instance->popup->Show(answer.failureText());
        co_return;
    }

    // Reached only after a success, so a refused name does not use up the free rename.
    GameManager::Get().data.model.hasFreeRename = false;
    Scene_Lobby::Instance->TellAndLeave(L("NicknameChangeComplete"));
}

void NicknameChangePopup::Bind(Binder& bind)
{
    bind.Field("userNameField", userNameField);
    bind.Field("fortrelNameField", fortrelNameField);
    bind.Field("priceBox", priceBox);
    bind.Field("price", price);
    bind.Field("warningBox", warningBox);
    bind.Field("confirmButton", confirmButton);
    bind.Field("cancelButton", cancelButton);
    bind.Handler("OnClickConfirm", &NicknameChangePopup::OnClickConfirm);
    bind.Handler("OnClickCancel", &NicknameChangePopup::OnClickCancel);
}

} // namespace ox
