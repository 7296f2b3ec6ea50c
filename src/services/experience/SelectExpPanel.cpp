/*
 * Lists the heroes who can take experience and reports the chosen one to whoever opened the
 * window. Both ways of opening meet in `Show`, which clears the last choice and builds the rows
 * anew. After a confirmed choice the opener drives the window through `SetLoading`.
 */
#include "services/experience/SelectExpPanel.h"

#include "account/player/GameManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Constants.h"
#include "foundations/data/ResourceUnit.h"
#include "foundations/ui/displays/Conditional.h"
#include "lobby/Scene_Lobby.h"
#include "services/experience/SelectExpItem.h"

namespace ox
{
namespace
{

// The card is tested first, because there is none for a hero whom the player does not own.
bool CanTakeExp(const ResourceUnit& unit)
{
    const auto card = GameManager::Get().GetCard(unit.id);
    return card && unit.type == ResourceUnit::Type::Player && card->level < Constants::UnitMaxLv;
}

} // namespace

void SelectExpPanel::ShowBuy(int exp, int price, Callback<int> callback)
{
    _buyMode = true;
    buyButtonPrice->SetPrice(price, 0, false);
    Show(exp, std::move(callback));
}

void SelectExpPanel::ShowFree(int exp, Callback<int> callback)
{
    _buyMode = false;
    Show(exp, std::move(callback));
}

void SelectExpPanel::Show(int exp, Callback<int> callback)
{
    PopupManager::Instance().Add(this);
    // The old choice points to a row that `ListHeroes` is about to destroy.
    _selected = nullptr;
    _callback = std::move(callback);
    expText->text = ToString(exp);
    // `SetLoading` leaves this off, even when it closes the window.
    canvasGroup->interactable = true;
    SetActive(true);
    ListHeroes();
    ReloadButtons();
}

void SelectExpPanel::ListHeroes()
{
    // The list is emptied before the old nodes are destroyed, so it never holds a destroyed row.
    for (const auto& row : std::exchange(_items, {}))
        row->node().Destroy();

    for (const int unitId : ResourceUnit::GetAllID(CanTakeExp))
    {
        _items.emplace_back(item.InstantiateActive(layout.Get()).Get<SelectExpItem>());
        _items.back()->Set(*this, unitId);
    }
    layout->anchoredPosition.y = 0;
}

void SelectExpPanel::ReloadButtons()
{
    const bool hasChoice = _selected != nullptr;
    buyButton->SetActive(_buyMode);
    confirmButton->SetActive(!_buyMode);
    // Only this button is disabled without a choice; a click on the buy button is answered by the
    // toast in `OnClickConfirm`.
    confirmButton->interactable = hasChoice;
    for (const auto& button : {buyButton, confirmButton})
        button->node().GetOrAdd<ConditionalRoot>().SetValue(hasChoice);
}

void SelectExpPanel::SetSelect(SelectExpItem& chosen)
{
    _selected = &chosen;
    for (const auto& row : _items)
        row->SetSelected(row == _selected);
    ReloadButtons();
}

void SelectExpPanel::OnClickConfirm()
{
    // The callback is taken out before it runs, so a choice is reported once, and a new callback
    // set meanwhile is not overwritten.
    if (_selected)
        std::exchange(_callback, nullptr)(_selected->unitID());
    else
        Scene_Lobby::Instance->ShowToast("PleaseSelectHeroToGive");
}

void SelectExpPanel::SetLoading(bool set)
{
    buyButton->SetActive(false);
    confirmButton->SetActive(false);
    canvasGroup->interactable = false;
    if (!set)
        Hide();
}

void SelectExpPanel::Withdraw(Owner opener)
{
    // Once the choice is confirmed the callback is gone, so a window that waits for a request is
    // not closed here.
    if (_callback.owner() == opener)
        Hide();
}

void SelectExpPanel::Close()
{
    // While a request runs the window refuses to close, and adds itself to the popups again so
    // that it stays known there.
    if (canvasGroup->interactable)
        Hide();
    else if (IsActive())
        PopupManager::Instance().Add(this);
}

void SelectExpPanel::Bind(Binder& bind)
{
    bind.Field("item", item);
    bind.Field("layout", layout);
    bind.Field("canvasGroup", canvasGroup);
    bind.Field("expText", expText);
    bind.Field("confirmButton", confirmButton);
    bind.Field("buyButton", buyButton);
    bind.Field("closeButton", closeButton);
    bind.Field("buyButtonPrice", buyButtonPrice);
    bind.Handler("OnClickClose", &SelectExpPanel::OnClickClose);
    bind.Handler("OnClickConfirm", &SelectExpPanel::OnClickConfirm);
}

} // namespace ox
