#pragma once

#include "engine/ui/Pointer.h"
#include "lobby/cards/UnitCard.h"

namespace ox
{

class Animator;
class Canvas;
class UnitController;

/// A card of the deck editor, in a slot or in the collection. It shows the living hero, whom the player picks up and
/// drops on another card. One that cannot be picked up is disabled, and so leaves drags to the list behind it.
class DraggableUnitCard : public UnitCard, public IDragHandler
{
public:
    /// It is one of the six slots.
    bool slot = false;
    /// Lights up under a hero who could be dropped here.
    Ref<Image> bg;
    /// Holds the model, and follows the pointer.
    Ref<Node> unitObj;
    Ref<Canvas> unitObjCanvas;
    /// Says why the hero cannot be picked up. Its parent is the plate behind it.
    Ref<Text> statusText;
    Ref<Animator> setEffect;

    /// The model; null without a card.
    Ref<UnitController> unitPrefab;

    void Set(std::shared_ptr<const CardData> card, ClickCallback onClick = {}, bool own = true,
             bool usingCard = false) override;
    void Reload() override;

    /// Ends a drag without a drop.
    void Restore();
    /// Flashes for a hero who has just arrived.
    void SetEffect();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void Bind(Binder& bind) override;

private:
    void MakeModel(const ResourceUnit& resUnit);
    void ShowStatus();
    void Highlight(DraggableUnitCard* target);
    void ShowHighlight(bool lit);
    void DropOn(DraggableUnitCard& target);

    /// The card that the pointer was over last.
    Ref<DraggableUnitCard> _oldSelected;
    bool _draggable = false;
    bool _dragging = false;
};

} // namespace ox
