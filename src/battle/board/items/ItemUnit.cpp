/*
 * Shows an item as a bobbing icon on the bench and handles dragging, clicking and merging it.
 * Dragging stops the bobbing loop and dropping starts it anew. A merge changes the item in place,
 * so the icon is then read again from its record.
 */
#include "battle/board/items/ItemUnit.h"

#include "battle/board/Board.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/sprites/SpriteFlash.h"

#include <algorithm>

namespace ox
{
namespace
{

/// The icon floats between these heights over its tile.
constexpr float RestY = 10;
constexpr float TopY = 17;
constexpr float BobSeconds = 2;
constexpr float BobPauseSeconds = 0.2f;
constexpr float FlashSeconds = 0.75f;
constexpr float MergeFlashDelay = 0.25f;

} // namespace

void ItemUnit::Init(ItemPtr newItem)
{
    item = std::move(newItem);
    // Comes before the flash below, because ShowIcon also binds the flash to the sprite.
    ShowIcon();
    IdleSequencing();
    ShowEffect("Fx_SpawnBoom");
    Audio::Play("se_unit_gen");
    spriteFlash->FlashTween(Color::White(), FlashSeconds);
}

void ItemUnit::IdleSequencing()
{
    StopBobbing();
    Node& icon = spriteRenderer->node();
    // One round takes 2 + 0.2 + 2 + 0.2 = 4.4 seconds: up from 10 to 17, a pause, down again, a
    // pause.
    _idleSequence = Sequence(this)
                        .Append(Tweens::MoveLocalY(icon, TopY, BobSeconds))
                        .AppendInterval(BobPauseSeconds)
                        .Append(Tweens::MoveLocalY(icon, RestY, BobSeconds))
                        .AppendInterval(BobPauseSeconds)
                        .SetLoops(Tween::Forever);
}

void ItemUnit::BeginDrag()
{
    StopBobbing();
    spriteRenderer->node().localRotation = DRAG_ANGLE;
    Audio::Play("se_unit_drag_start");
}

void ItemUnit::EndDrag()
{
    IdleSequencing();
    spriteRenderer->node().localRotation = 0;
    Audio::Play("se_unit_drag_end");
}

void ItemUnit::OnClick()
{
    Board::Instance->hud().ShowItemInfo(item, pos());
}

bool ItemUnit::CanMerge(const GameUnit& other) const
{
    if (const auto* piece = dynamic_cast<const ItemUnit*>(&other))
        return item->CanMergeWith(*piece->item);
    // One match among the carried items is enough, and a unit that carries nothing gives false.
    return std::ranges::any_of(other.items, [this](const ItemPtr& carried) { return item->CanMergeWith(*carried); });
}

bool ItemUnit::CanMergeWithSomeone() const
{
    return std::ranges::any_of(Board::Instance->items, [this](const Ref<ItemUnit>& piece) { return CanMerge(*piece); });
}

void ItemUnit::MergeWith(GameUnit& other)
{
    const auto* piece = dynamic_cast<const ItemUnit*>(&other);
    // CanMerge also accepts a hero who carries an equal item, but only another bench piece is
    // absorbed here. For a hero nothing changes.
    if (!piece || !CanMerge(other))
        return;

    item->MergeWith(*piece->item);
    ShowIcon();
    // Read after the merge, so it is the tier just reached: tier 2 shows "Levelup_02" and plays
    // "se_unit_level_up_2".
    if (const int tier = item->resItem->tier; tier > 1)
    {
        ShowEffect(Format("Levelup_{0:00}", tier), {0, RestY, 0});
        Audio::Play(Format("se_unit_level_up_{0}", tier));
        spriteFlash->FlashTween(Color::White(), FlashSeconds, MergeFlashDelay);
    }
    OnClick();
}

void ItemUnit::Bind(Binder& bind)
{
    BindPiece(bind);
    bind.Field("spriteRenderer", spriteRenderer);
}

void ItemUnit::ShowIcon()
{
    spriteRenderer->sprite = item->resItem->iconSprite();
    spriteFlash->Init(*spriteRenderer);
}

void ItemUnit::StopBobbing()
{
    _idleSequence.Kill();
    // The loop can be cut at any height up to 17, so the icon is put back to 10, where the next
    // loop begins.
    spriteRenderer->node().SetLocalPosition(Vec2(0, RestY));
}

} // namespace ox
