/*
 * Edits the current preset in two ways. A drop through SwapSlots or FillSlot changes the player's
 * record first, and SaveDeck then redraws and sends the whole deck. EquipCard with just a card,
 * AddToDeck and RemoveFromDeck ask the server and leave the record to its answer. The checks look
 * at the slots, not at the record, so UnequipCard clears both together.
 */
#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "engine/core/Log.h"
#include "foundations/common/Collections.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/ui/windows/Popup.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/deck/DeckPanel.h"

#include <algorithm>

namespace ox
{

namespace
{

void ShootDeckChange()
{
    GameManager::Get().ShootCallback(GameManager::CallbackType::DeckChange);
}

int UnitOf(const UnitCard& view)
{
    return view.cardData ? view.cardData->unitId : PlayerData::EmptySlot;
}

} // namespace

bool DeckPanel::IsInDeck(int unitId) const
{
    return std::ranges::any_of(currentDeck, [unitId](const auto& slot) { return slot->Holds(unitId); });
}

DraggableUnitCard* DeckPanel::FirstEmptySlot() const
{
    return Utility::Find(currentDeck, [](const auto& slot) { return !slot->cardData; }).Get();
}

int DeckPanel::IndexOf(const DraggableUnitCard& slot) const
{
    return Utility::GetIndex(currentDeck, &slot);
}

void DeckPanel::SwapSlots(DraggableUnitCard& from, DraggableUnitCard& to)
{
    // Both heroes are noted first, since UnequipCard clears the slots. Both are out before either
    // goes in, since CheckCanEquip refuses a hero still in a slot and a slot still taken. A move
    // to an empty slot leaves displaced as EmptySlot, which EquipUnit skips.
    const int moved = UnitOf(from);
    const int displaced = UnitOf(to);
    UnequipCard(from);
    UnequipCard(to);
    EquipUnit(IndexOf(to), moved);
    EquipUnit(IndexOf(from), displaced);
    SaveDeck();

    // UnequipCard emptied the slots; the reload that SaveDeck sets off fills them again.
    for (DraggableUnitCard* slot : {&from, &to})
        if (slot->cardData)
            slot->SetEffect();
}

void DeckPanel::FillSlot(DraggableUnitCard& slot, const UnitCard& card)
{
    UnequipCard(slot);
    EquipCard(IndexOf(slot), &card);
    SaveDeck();
    slot.SetEffect();
}

bool DeckPanel::CheckCanEquip(int unitId, const UnitCard* slot) const
{
    // Comes first, so a hero who is already in a full deck is reported as in use, not as a full
    // deck.
    if (IsInDeck(unitId))
        Scene_Lobby::Instance->ShowToast("AlreadyUsingUnit");
    else if (!slot || slot->cardData)
        Scene_Lobby::Instance->ShowToast("DeckFull");
    else
        return true;
    return false;
}

void DeckPanel::EquipCard(int idx, const UnitCard* card)
{
    if (card)
        EquipUnit(idx, UnitOf(*card));
}

void DeckPanel::EquipUnit(int idx, int unitId)
{
    if (unitId != PlayerData::EmptySlot && CheckCanEquip(unitId, Utility::At(currentDeck, idx).Get()))
        AddToDeck2(idx, unitId, false);
}

void DeckPanel::UnequipCard(UnitCard& slotCard)
{
    if (!slotCard.cardData)
        return;
    // The place is looked up by hero in the record; a hero missing there leaves the slot as it is.
    const int idx = Utility::GetIndex(GameManager::Get().data.currentDeck(), slotCard.cardData->unitId);
    if (idx < 0)
        return;

    // No reload yet, or the screen would show a half-made swap.
    RemoveFromDeck2(idx, false);
    slotCard.Set(nullptr);
}

void DeckPanel::AddToDeck2(int idx, int unitId, bool reload)
{
    GameManager::Get().data.currentDeck().at(idx) = unitId;
    if (reload)
        ShootDeckChange();
}

void DeckPanel::RemoveFromDeck2(int idx, bool reload)
{
    AddToDeck2(idx, PlayerData::EmptySlot, reload);
}

Task<> DeckPanel::SaveDeck()
{
    ShootDeckChange();
    const PlayerData& player = GameManager::Get().data;
    // Built before the wait, so a preset switched meanwhile doesn't change what is sent.
    const DeckRequestModel request{.presetIdx = player.currentDeckPreset, .deck = player.currentDeck()};
    const DeckResponseModel answer = co_await RestAPI::SetDeck(request);
    if (answer.isSuccess())
        co_return;
    // A refusal or a lost connection comes from outside the game, so the line is a warning.
    Log::Warning("SaveDeck error: {}", answer.msg_());
    // Mends a failure that was only logged: the player is told that the deck on the screen is not saved yet.
    Scene_Lobby::Instance->popup->Show(answer.failureText(L("SaveDeckFailed")));
}

void DeckPanel::EquipCard(const UnitCard& card)
{
    DraggableUnitCard* slot = FirstEmptySlot();
    if (!card.cardData || !CheckCanEquip(card.cardData->unitId, slot))
        return;

    // Shown ahead of the answer with the record untouched; after a refusal TakeDecks redraws the
    // slots from it.
    ShowInSlot(*slot, card.cardData);
    AddToDeck(IndexOf(*slot), card.cardData->unitId);
}

Task<> DeckPanel::AddToDeck(int idx, int unitId)
{
    const int preset = GameManager::Get().data.currentDeckPreset;
    TakeDecks(co_await RestAPI::AddToDeck({.presetIdx = preset, .idx = idx, .unitId = unitId}));
}

Task<> DeckPanel::RemoveFromDeck(int idx)
{
    const int preset = GameManager::Get().data.currentDeckPreset;
    TakeDecks(co_await RestAPI::RemoveFromDeck({.presetIdx = preset, .idx = idx}));
}

/// After a refusal the slots go back to what the record holds.
void DeckPanel::TakeDecks(const DeckResponseModel& answer)
{
    if (!answer.isSuccess())
    {
        ReloadDeck();
        return;
    }
    // The record has to take the answer before DeckChange, because Reload reads it.
    GameManager::Get().HandleDeckResponse(answer);
    ShootDeckChange();
}

} // namespace ox
