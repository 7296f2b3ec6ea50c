#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Prefab.h"
#include "lobby/BaseLobbyPanel.h"
#include "lobby/deck/DraggableUnitCard.h"

#include <string>
#include <vector>

namespace ox
{

class CardInfoPanel;
class ScrollRect;
class Toggle;
class UnitCardMenu;
struct DeckResponseModel;

/// The deck editor: the six slots of the current preset above the collection of heroes. An edit changes the player's
/// record at once, and is then sent as the whole deck.
class DeckPanel : public BaseLobbyPanel
{
public:
    /// The numbers of these two are stored, and end the keys of their labels.
    enum class FilterCondition
    {
        All,
        OnlyHave,
        NotHave,
        /// Owned, and not in the deck.
        CanUse,
        Count,
    };
    enum class SortCondition
    {
        /// Those in the deck come last.
        ByStatus,
        ByLevel,
        Count,
    };

    static inline Ref<DeckPanel> Instance;

    /// A card that is dropped here, but on no slot, goes into the first empty one.
    Ref<Node> deckLayout;
    std::vector<Ref<DraggableUnitCard>> currentDeck;
    Prefab unitCardPrefab;
    /// Its content is the grid of the collection.
    Ref<ScrollRect> scrollView;
    Ref<UnitCardMenu> cardMenu;
    Ref<CardInfoPanel> cardInfoPanel;
    Ref<Node> filterButton;
    Ref<Node> sortingButton;
    /// On this screen and on the home screen.
    std::vector<Ref<Toggle>> presetToggles;
    std::vector<Ref<Toggle>> mainPresetToggles;

    /// The collection as shown: the player's cards, and the heroes still to be found.
    std::vector<Ref<UnitCard>> unitCards;
    std::vector<Ref<UnitCard>> noCards;

    void Init() override;
    void OnPanelDisabled() override;

    void Reload();
    void ReloadDeck();
    void AddCard(std::shared_ptr<const CardData> card);
    void AddNoCard(std::shared_ptr<const CardData> card);
    void Clear();
    /// Marks a preset without switching to it.
    void SetToggle(int idx);
    /// Null when the player does not own it.
    std::shared_ptr<const CardData> FindCardByID(int id) const;

    void OnToggle(int idx);
    void OnFilterChange();
    void OnSortChange();

    // What the slots show.
    bool IsInDeck(int unitId) const;
    bool IsDeckFull() const { return FirstEmptySlot() == nullptr; }
    DraggableUnitCard* FirstEmptySlot() const;

    // What a drop does. Each saves the deck.
    void SwapSlots(DraggableUnitCard& from, DraggableUnitCard& to);
    void FillSlot(DraggableUnitCard& slot, const UnitCard& card);
    /// Puts back the card that is being dragged, and notes another; null for none.
    void SetDraggingCard(DraggableUnitCard* card);

    // These change the record on the device only. `reload` shoots `DeckChange`.
    void EquipCard(int idx, const UnitCard* card);
    void UnequipCard(UnitCard& slotCard);
    void AddToDeck2(int idx, int unitId, bool reload);
    void RemoveFromDeck2(int idx, bool reload);
    /// Redraws, then sends the current preset. The deck stays as edited whatever the answer.
    Task<> SaveDeck();

    // These ask the server about one slot, and take the decks of its answer.
    /// Into the first empty slot.
    void EquipCard(const UnitCard& card);
    Task<> AddToDeck(int idx, int unitId);
    Task<> RemoveFromDeck(int idx);

    void ShowCardInfo(const UnitCard& card);
    void ReloadCardInfo();
    void OnClickOwnCard(UnitCard& card) { ShowCardInfo(card); }
    void OnClickDeckCard(UnitCard& card) { ShowCardInfo(card); }
    /// Opens a menu of "Info" and one more entry below the card.
    void OnClickCardImpl(UnitCard& card, std::string secondMenuText, UnitCard::ClickCallback secondMenuCallback);

    /// Scrolls the collection until the card menu is in view.
    void CheckScroll();
    /// Brings a card of the collection to the top of the view, or as near as it goes.
    void SnapTo(const Node& target);
    /// Lays the collection out now rather than at the end of the frame.
    void ForceSizeUpdate();

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void OnApplicationFocus(bool) override { SetDraggingCard(nullptr); }

private:
    void AddOwnedCards();
    void AddMissingHeroes();
    UnitCard& AddView(std::shared_ptr<const CardData> card, bool own);
    void ShowInSlot(UnitCard& slot, std::shared_ptr<const CardData> card);
    int IndexOf(const DraggableUnitCard& slot) const;
    void EquipUnit(int idx, int unitId);
    /// Tells the player why not. `slot` is null when none is free.
    bool CheckCanEquip(int unitId, const UnitCard* slot) const;
    void TakeDecks(const DeckResponseModel& answer);

    FilterCondition _curFilter = FilterCondition::All;
    SortCondition _curSort = SortCondition::ByStatus;
    Ref<DraggableUnitCard> _dragging;
    /// Its menu was opened last.
    Ref<UnitCard> _focusedCard;
};

} // namespace ox
