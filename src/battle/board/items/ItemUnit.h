#pragma once

#include "battle/board/items/Item.h"
#include "battle/units/GameUnit.h"

namespace ox
{

class SpriteRenderer;

/// An item that lies on the bench, bobbing, until it is dragged onto a hero.
class ItemUnit : public GameUnit
{
public:
    Ref<SpriteRenderer> spriteRenderer;
    ItemPtr item;

    using GameUnit::Init;
    void Init(int id) { Init(std::make_shared<Item>(id)); }
    void Init(ItemPtr newItem);
    void IdleSequencing();

    void BeginDrag() override;
    void EndDrag() override;
    void OnClick() override;
    /// With an equal item on the bench, or one that a hero carries.
    bool CanMerge(const GameUnit& other) const override;
    /// Only with another item on the bench.
    bool CanMergeWithSomeone() const override;
    /// Absorbs the item of an equal piece, which the caller then removes.
    void MergeWith(GameUnit& other) override;

    void Bind(Binder& bind) override;

private:
    void ShowIcon();
    void StopBobbing();

    Tween _idleSequence;
};

} // namespace ox
