#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace ox
{

class GameUnit;
class UnitGrid;

/// Lets the player carry a hero or an item, and decides what dropping it does.
class DragUnit : public Component, public IDragHandler
{
public:
    /// Seconds for which the preview shows the attack's range, and then the skill's.
    static constexpr float FOCUS_TOGGLE_TIME = 1.4f;

    Ref<GameUnit> me;
    bool draggable = true;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Ends a drag without a drop: the piece goes back where it was, and the rest of the gesture is ignored.
    void Cancel();

    /// Carries the piece to a screen point and previews the tile under it.
    void UpdateGridFocus(Vec2 point);
    /// Takes the dragged look off the piece, and with `position` puts it back.
    void Restore(bool position);
    /// Gives the dragged item to a hero or merges it into an equal item. True when it was taken.
    bool Equip(GameUnit* target);
    /// Lets `target` absorb the dragged hero. True when it did.
    bool Merge(GameUnit* target);
    static bool IsPointerOver(Vec2 pos, const Node& target);

    void Bind(Binder& bind) override;

protected:
    void Update() override;

private:
    void PutDown();
    void Drop(Vec2 screenPoint);
    bool LayTileBuff(UnitGrid& grid, Vec2Int tile);
    bool Sell(Vec2 screenPoint);
    bool MayStandOn(const UnitGrid& grid, const GameUnit* target) const;
    void MoveOrSwap(UnitGrid& grid, Vec2Int tile, GameUnit* target);
    void SnapBack();

    bool _isDragging = false;
    Vec3 _originPos{0};
    Ref<Node> _originParent;
    float _focusToggleTime = 0;
    bool _focusToggleSkill = false;
    /// The tile that the preview shows; no grid forces a new one.
    Ref<UnitGrid> _lastFocusedGrid;
    Vec2Int _lastFocusedPos{0};
};

} // namespace ox
