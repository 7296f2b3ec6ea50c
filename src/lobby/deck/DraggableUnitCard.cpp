/*
 * Fills a deck editor card with a living hero model and carries that model through a drag to a
 * drop. Setting a card decides whether it can be dragged; the pointer handlers then work under the
 * flag `_dragging`, lighting the card below the pointer as they go. A drop changes no card here
 * but asks the deck panel to swap or fill slots. `Restore` puts the holder and the button back as
 * they were.
 */
#include "lobby/deck/DraggableUnitCard.h"

#include "battle/board/view/UnitController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "foundations/common/Colors.h"
#include "foundations/common/Nodes.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/common/text/TextFormats.h"
#include "foundations/data/ResourceUnit.h"
#include "foundations/ui/displays/Gauge.h"
#include "lobby/deck/DeckPanel.h"

namespace ox
{

namespace
{

/// Of the model's feet in their holder.
constexpr Vec2 ORIGIN_POS{0, -50};
constexpr float ModelScale = 2;

// How a hero hangs from the pointer: degrees, canvas units, and sorting orders above the screen.
constexpr float CarriedTilt = 20;
constexpr float CarriedLift = 20;
constexpr int CarriedOrder = 2;

constexpr Color Highlighted{1, 1, 0, 0.5f};
constexpr Color NotHighlighted = Colors::Alpha(0.4f);
constexpr Color NotOwned = Colors::Alpha(0.3f);

/// The card under the pointer, or else the first empty slot when the pointer is over the deck.
DraggableUnitCard* FindDropTarget()
{
    if (auto* card = Utility::GetCurrentSelectedObject<DraggableUnitCard>())
        return card;
    return Utility::IsPointerOver(*DeckPanel::Instance->deckLayout) ? DeckPanel::Instance->FirstEmptySlot() : nullptr;
}

} // namespace

// A running drag ends first, or the next hero would inherit a tilted and raised holder. The old
// model goes before a new one is made, and the status comes after `_draggable`, which it reads.
void DraggableUnitCard::Set(std::shared_ptr<const CardData> card, ClickCallback onClick, bool own, bool usingCard)
{
    if (_dragging)
        Restore();
    if (const auto model = std::exchange(unitPrefab, nullptr))
        model->node().Destroy();

    if (const ResourceUnit* resUnit = Take(std::move(card), std::move(onClick), own, usingCard))
        MakeModel(*resUnit);

    // In a slot, an owned hero can be lifted even while in use. In the collection the same hero,
    // with `own` and `usingCard` both true, stays put and is labelled as used.
    _draggable = cardData && own && (slot || !usingCard);
    SetEnabled(_draggable);
    ShowStatus();
    Reload();
}

// Without a prefab `unitPrefab` stays null, since `Set` has already emptied it.
void DraggableUnitCard::MakeModel(const ResourceUnit& resUnit)
{
    const Prefab character = SimpleAssetDB::GetCharacter(resUnit.prefab);
    if (!character)
    {
        Log::Error("Can't find prefab: {}", resUnit.prefab);
        return;
    }

    Node& model = character.InstantiateActive(unitObj.Get());
    model.localScale = Vec2(ModelScale);
    model.SetLocalPosition(ORIGIN_POS);
    unitPrefab = model.Get<UnitController>();
    if (!_ownCard)
        unitPrefab->SetColor(NotOwned);
}

void DraggableUnitCard::ShowStatus()
{
    statusText->node().parent()->SetActive(cardData && !_draggable);
    statusText->text = _ownCard ? Utility::Coloring(L("Using"), "71eb72") : Utility::Coloring(L("NotHave"), "aaaaaa");
}

void DraggableUnitCard::Reload()
{
    UnitCard::Reload();
    for (Node* part : {&nameText->node(), &expGauge->node(), &bg->node(), levelBox.Get()})
        part->SetActive(cardData != nullptr);
}

void DraggableUnitCard::SetEffect()
{
    setEffect->SetActive(false);
    setEffect->SetActive(true);
    setEffect->SetTrigger("ACTIVE");
}

void DraggableUnitCard::OnBeginDrag(const PointerEvent&)
{
    if (!_draggable)
        return;

    DeckPanel::Instance->SetDraggingCard(this);
    _dragging = true;
    // With the button off, letting go of the hero does not count as a click on its card.
    node().Get<Button>()->interactable = false;
    unitObj->localRotation = CarriedTilt;
    // Counted from the screen's own order, so the hero stays above it: an order of 5 gives 7.
    unitObjCanvas->sortingOrder = node().GetInParent<Canvas>()->sortingOrder + CarriedOrder;
    Audio::Play("se_unit_drag_start");
}

void DraggableUnitCard::OnDrag(const PointerEvent& event)
{
    if (!_dragging)
        return;

    unitObj->SetPosition(event.position + Vec2(0, CarriedLift));
    Highlight(Utility::GetCurrentSelectedObject<DraggableUnitCard>());
}

// The old card goes dark before the new one is lit, so a drag lights one card at most. Between two
// collection cards nothing lights, since `DropOn` would do nothing there.
void DraggableUnitCard::Highlight(DraggableUnitCard* target)
{
    if (_oldSelected)
        _oldSelected->ShowHighlight(false);
    _oldSelected = target;
    if (target && (slot || target->slot))
        target->ShowHighlight(true);
}

/// An empty slot has a background only while it is lit.
void DraggableUnitCard::ShowHighlight(bool lit)
{
    bg->color = lit ? Highlighted : NotHighlighted;
    bg->SetActive(lit || cardData);
}

void DraggableUnitCard::OnEndDrag(const PointerEvent&)
{
    if (!_dragging)
        return;

    Audio::Play("se_unit_drag_end");
    DraggableUnitCard* target = FindDropTarget();
    DeckPanel::Instance->SetDraggingCard(nullptr);
    // A hero dropped on itself, on one not owned or on one marked as in use changes nothing.
    if (target && target != this && target->_ownCard && !target->_usingCard)
        DropOn(*target);
}

// `FillSlot` gets the slot first and the collection card second, whichever of them was dragged.
void DraggableUnitCard::DropOn(DraggableUnitCard& target)
{
    DeckPanel& deck = *DeckPanel::Instance;
    if (slot && target.slot)
        deck.SwapSlots(*this, target);
    else if (slot)
        deck.FillSlot(*this, target);
    else if (target.slot)
        deck.FillSlot(target, *this);
}

void DraggableUnitCard::Restore()
{
    _dragging = false;
    Highlight(nullptr);
    node().Get<Button>()->interactable = true;
    unitObj->SetLocalPosition(Vec2(0));
    unitObj->localRotation = 0;
    unitObjCanvas->sortingOrder = 0;
}

void DraggableUnitCard::Bind(Binder& bind)
{
    UnitCard::Bind(bind);
    bind.Field("slot", slot);
    bind.Field("bg", bg);
    bind.Field("unitObj", unitObj);
    bind.Field("unitObjCanvas", unitObjCanvas);
    bind.Field("statusText", statusText);
    bind.Field("setEffect", setEffect);
}

} // namespace ox
