/*
 * Shows the current preset in the slots and builds the collection of hero cards. Reload is the
 * hub: the GameManager callbacks, the filter and sort buttons and, through DeckChange, the preset
 * toggles lead to it. It fills the slots from the player's record first, because the collection
 * asks them which heroes are in use, then destroys and rebuilds the collection's views. The rest
 * answers taps on cards with the info window or a small menu, and scrolls a card or menu into
 * view.
 */
#include "lobby/deck/DeckPanel.h"

#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "foundations/common/Collections.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceUnit.h"
#include "lobby/cards/CardInfoPanel.h"
#include "lobby/deck/UnitCardMenu.h"

#include <algorithm>

namespace ox
{

namespace
{

constexpr const char* FilterKey = "DeckFilterCondition";
constexpr const char* SortKey = "DeckSortCondition";

/// From a card's middle down to its menu, in canvas units.
constexpr float MenuDrop = 105;
constexpr float ScrollSeconds = 0.2f;

// A stored number outside the enum falls back to 0: with the filter's Count of 4, a 3 reads as
// CanUse, while 4 and -1 read as All.
template <class Condition>
Condition ReadCondition(const char* key)
{
    const int stored = ZorvPrefs::GetInt(key, 0);
    return static_cast<Condition>(stored >= 0 && stored < static_cast<int>(Condition::Count) ? stored : 0);
}

// Steps round the enum and stores the result at once: from CanUse, 3, it goes to 4 % 4 = 0, All.
template <class Condition>
void AdvanceCondition(Condition& condition, const char* key)
{
    const int next = (static_cast<int>(condition) + 1) % static_cast<int>(Condition::Count);
    condition = static_cast<Condition>(next);
    ZorvPrefs::SetInt(key, next);
}

} // namespace

void DeckPanel::Awake()
{
    Instance = this;
    unitCardPrefab.HideOriginal();
    cardMenu->SetActive(false);
    _curFilter = ReadCondition<FilterCondition>(FilterKey);
    _curSort = ReadCondition<SortCondition>(SortKey);

    for (const auto& toggles : {presetToggles, mainPresetToggles})
    {
        for (int i = 0; i < std::ssize(toggles); ++i)
        {
            toggles[i]->onValueChanged.Add(this, [this, i](bool on) {
                if (on)
                    OnToggle(i);
            });
        }
    }

    using enum GameManager::CallbackType;
    for (const auto change : {AddCard, CardExp, DeckChange})
        GameManager::Get().Subscribe(change, this, [this] { Reload(); });
}

void DeckPanel::Init()
{
    if (HasServer())
        Reload();
}

void DeckPanel::OnPanelDisabled()
{
    BaseLobbyPanel::OnPanelDisabled();
    SetDraggingCard(nullptr);
}

void DeckPanel::Reload()
{
    ReloadDeck();
    filterButton->GetInChildren<Text>(true)->text = L(Format("FilterCondition_{0}", static_cast<int>(_curFilter)));
    sortingButton->GetInChildren<Text>(true)->text = L(Format("SortCondition_{0}", static_cast<int>(_curSort)));

    Clear();
    if (_curFilter != FilterCondition::NotHave)
        AddOwnedCards();
    if (_curFilter == FilterCondition::All || _curFilter == FilterCondition::NotHave)
        AddMissingHeroes();
    SetToggle(GameManager::Get().data.currentDeckPreset);
}

void DeckPanel::ReloadDeck()
{
    // A slot whose id matches none of the player's cards gets null and shows as empty.
    for (int i = 0; i < std::ssize(currentDeck); ++i)
        ShowInSlot(*currentDeck[i], FindCardByID(Utility::At(GameManager::Get().data.currentDeck(), i)));
}

void DeckPanel::ShowInSlot(UnitCard& slot, std::shared_ptr<const CardData> card)
{
    slot.Set(std::move(card), {this, [this](UnitCard& tapped) { OnClickDeckCard(tapped); }});
}

void DeckPanel::AddOwnedCards()
{
    // A copy, so that sorting leaves the player's record in its order. The stable sort keeps that
    // order among equals, and by status false sorts before true.
    auto cards = GameManager::Get().data.cards;
    std::ranges::stable_sort(cards, [this](const auto& a, const auto& b) {
        return _curSort == SortCondition::ByLevel ? a->level > b->level : IsInDeck(a->unitId) < IsInDeck(b->unitId);
    });
    for (const auto& card : cards)
        if (_curFilter != FilterCondition::CanUse || !IsInDeck(card->unitId))
            AddCard(card);
}

void DeckPanel::AddMissingHeroes()
{
    // Heroes that are not visible or not of type Player are left out. The card is made for the
    // view alone and doesn't enter the record.
    for (const ResourceUnit* unit : ResourceUnit::GetAll())
        if (unit->visible && unit->type == ResourceUnit::Type::Player && !FindCardByID(unit->id))
            AddNoCard(std::make_shared<CardData>(unit->id, 1, 0));
}

void DeckPanel::AddCard(std::shared_ptr<const CardData> card)
{
    unitCards.push_back(&AddView(std::move(card), true));
}

void DeckPanel::AddNoCard(std::shared_ptr<const CardData> card)
{
    noCards.push_back(&AddView(std::move(card), false));
}

UnitCard& DeckPanel::AddView(std::shared_ptr<const CardData> card, bool own)
{
    UnitCard& view = *unitCardPrefab.InstantiateActive(scrollView->content.Get()).Get<UnitCard>();
    view.node().name = Format("Hero{0}", card->unitId);
    // The card is copied, not moved: the last argument still reads it, and arguments have no fixed
    // order of evaluation.
    view.Set(card, {this, [this](UnitCard& tapped) { OnClickOwnCard(tapped); }}, own, own && IsInDeck(card->unitId));
    return view;
}

void DeckPanel::Clear()
{
    for (auto* views : {&unitCards, &noCards})
    {
        for (const auto& view : std::exchange(*views, {}))
        {
            view->SetActive(false);
            view->node().Destroy();
        }
    }
}

// Without notice, as a notice would run OnToggle, whose DeckChange calls Reload, which ends up
// here again. An index outside a list marks nothing in it.
void DeckPanel::SetToggle(int idx)
{
    for (const auto& toggles : {presetToggles, mainPresetToggles})
        if (const auto toggle = Utility::At(toggles, idx))
            toggle->SetOnWithoutNotify(true);
}

std::shared_ptr<const CardData> DeckPanel::FindCardByID(int id) const
{
    return GameManager::Get().GetCard(id);
}

void DeckPanel::OnToggle(int idx)
{
    SetDraggingCard(nullptr);
    SetToggle(idx);
    // Set before the callback, since Reload reads the deck of this preset.
    GameManager::Get().data.currentDeckPreset = idx;
    GameManager::Get().ShootCallback(GameManager::CallbackType::DeckChange);
}

void DeckPanel::OnFilterChange()
{
    // Any dragged card is put back before Reload destroys the collection's views.
    SetDraggingCard(nullptr);
    AdvanceCondition(_curFilter, FilterKey);
    Reload();
}

void DeckPanel::OnSortChange()
{
    SetDraggingCard(nullptr);
    AdvanceCondition(_curSort, SortKey);
    Reload();
}

void DeckPanel::SetDraggingCard(DraggableUnitCard* card)
{
    if (_dragging)
        _dragging->Restore();
    _dragging = card;
}

void DeckPanel::ShowCardInfo(const UnitCard& card)
{
    // Ownership is asked of the record, because a hero not owned has a cardData here as well.
    if (card.cardData)
        cardInfoPanel->Show(card.cardData, GameManager::Get().HasCard(card.cardData->unitId));
}

void DeckPanel::ReloadCardInfo()
{
    cardInfoPanel->Reload();
}

void DeckPanel::OnClickCardImpl(UnitCard& card, std::string secondMenuText, UnitCard::ClickCallback secondMenuCallback)
{
    if (!card.cardData)
        return;
    // The menu must still be open, as _focusedCard stays set after it closes. A second tap on the
    // same card, like a tap on a hero not owned, goes straight to the info window.
    if ((_focusedCard == &card && cardMenu->IsActive()) || Utility::Contains(noCards, &card))
    {
        _focusedCard = nullptr;
        ShowCardInfo(card);
        return;
    }

    const auto choose = [this, &card, secondMenuCallback](int entry) {
        if (entry == 0)
            ShowCardInfo(card);
        else
            secondMenuCallback(card);
    };
    const Vec3 place = card.node().position();
    cardMenu->Show(place.x, place.y - MenuDrop, {L("Info"), std::move(secondMenuText)}, {card, choose});
    _focusedCard = &card;
    // Has to follow Show, as it measures the menu in its new place.
    CheckScroll();
}

void DeckPanel::CheckScroll()
{
    const Rect view = scrollView->viewport->worldRect();
    const Rect menu = cardMenu->node().worldRect();
    // A positive shift moves the content up. A menu bottom at 60 in a view that starts at 100
    // gives 40; a menu top at 520 in a view that ends at 500 gives -20.
    const float shift = std::max(0.0f, view.min.y - menu.min.y) - std::max(0.0f, menu.max.y - view.max.y);
    if (shift != 0)
        Tweens::MoveAnchoredY(*scrollView->content, scrollView->content->anchoredPosition.y + shift, ScrollSeconds);
}

void DeckPanel::SnapTo(const Node& target)
{
    // The positions read below are current once the layout has run, which matters for cards just
    // added.
    ForceSizeUpdate();
    Node& content = *scrollView->content;
    const float depth = content.rect().max.y - target.localPosition().y - target.rect().max.y;
    const float travel = content.size().y - scrollView->viewport->size().y;
    // A card 400 below the top, in content of 1000 with a viewport of 700, stops at the travel of
    // 300. Content shorter than the viewport has a negative travel, and the outer max turns that
    // into 0.
    content.anchoredPosition = {0, std::max(std::min(depth, travel), 0.0f)};
}

void DeckPanel::ForceSizeUpdate()
{
    Layout::Rebuild(*scrollView->content);
}

void DeckPanel::Bind(Binder& bind)
{
    BaseLobbyPanel::Bind(bind);
    bind.Field("deckLayout", deckLayout);
    bind.Field("currentDeck", currentDeck);
    bind.Field("unitCardPrefab", unitCardPrefab);
    bind.Field("scrollView", scrollView);
    bind.Field("cardMenu", cardMenu);
    bind.Field("cardInfoPanel", cardInfoPanel);
    bind.Field("filterButton", filterButton);
    bind.Field("sortingButton", sortingButton);
    bind.Field("presetToggles", presetToggles);
    bind.Field("mainPresetToggles", mainPresetToggles);
    bind.Handler("OnFilterChange", &DeckPanel::OnFilterChange);
    bind.Handler("OnSortChange", &DeckPanel::OnSortChange);
}

} // namespace ox
