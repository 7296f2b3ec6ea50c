/*
 * Carries a piece under the pointer and carries out the drop. OnBeginDrag records where the piece
 * came from and lifts it to the front canvas, and UpdateGridFocus then moves it and previews the
 * tile below. At the end PutDown first returns the piece to its origin, then Drop tries its rules
 * in order, and FinishDrag resets the HUD. _isDragging guards the later steps, so once a drag is
 * cancelled the remaining pointer events do nothing.
 */
#include "battle/board/DragUnit.h"

#include "battle/board/Board.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/GridTile.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/items/TileBuffUnit.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"
#include "foundations/common/Collections.h"
#include "foundations/data/ResourceItem.h"

namespace ox
{
namespace
{

/// A carried piece floats over the pointer, in front of everything.
constexpr Vec3 CarryOffset{0, 20, -100};

bool IsItem(const GameUnit* piece)
{
    // A null piece counts as no item.
    return dynamic_cast<const ItemUnit*>(piece) != nullptr;
}

/// Null unless the piece is a tile buff.
const ResourceItem* RuneOf(const Ref<GameUnit>& piece)
{
    const Ref<TileBuffUnit> rune = piece.As<TileBuffUnit>();
    return rune ? rune->item->resItem : nullptr;
}

void FlashTileOf(const GameUnit& piece)
{
    if (GridTile* tile = piece.gridObj->GetGridTile())
        tile->ShowActive();
}

// Touches only the board and the HUD, because a drop may already have removed the dragged piece.
void FinishDrag()
{
    Board::Instance->RefreshCanMerge(false);
    Board::Instance->hud().SetCurrentDragUnit(nullptr);
}

} // namespace

void DragUnit::OnBeginDrag(const PointerEvent& event)
{
    if (!draggable)
        return;

    Board& board = *Board::Instance;
    _isDragging = true;
    // A local position, meaningful only under _originParent, so the two are saved together and
    // before the change of parent.
    _originPos = me->node().localPosition();
    _originParent = me->node().parent();
    _focusToggleSkill = false;
    _focusToggleTime = FOCUS_TOGGLE_TIME;
    // No last grid makes the UpdateGridFocus call below draw a preview even if the tile is the one
    // the previous drag ended on.
    _lastFocusedGrid = nullptr;

    me->node().SetParent(&board.frontWorldCanvas->node());
    me->BeginDrag();
    UpdateGridFocus(event.position);
    board.hud().SetCurrentDragUnit(this);
    board.SetHighlight(*me, true);
}

void DragUnit::OnDrag(const PointerEvent& event)
{
    if (_isDragging)
        UpdateGridFocus(event.position);
}

void DragUnit::OnEndDrag(const PointerEvent& event)
{
    if (!_isDragging)
        return;
    PutDown();
    // Dragging may have been switched off while the piece was in the air; it then goes home
    // instead of being dropped.
    if (draggable)
        Drop(event.position);
    else
        SnapBack();
    FinishDrag();
}

void DragUnit::Cancel()
{
    if (!_isDragging)
        return;
    // Clears _isDragging first, so a nested Cancel returns at once.
    PutDown();
    SnapBack();
    FinishDrag();
}

void DragUnit::UpdateGridFocus(Vec2 point)
{
    Board& board = *Board::Instance;
    const Vec2 world = board.mainCam->ScreenToWorld(point);
    // With the pointer at world (100, 50) the piece is drawn at (100, 70, -100). The tile is still
    // looked up from the pointer, not from the raised piece.
    me->node().SetPosition(Vec3(world, 0) + CarryOffset);

    UnitGrid& grid = board.GetCurrentGrid(world);
    const Vec2Int tile = grid.GetTilePos(world);
    // Pointer moves within one tile end here, so the preview is rebuilt only when the tile or grid
    // changes, or when _lastFocusedGrid has been reset.
    if (_lastFocusedGrid == &grid && _lastFocusedPos == tile)
        return;
    _lastFocusedGrid = &grid;
    _lastFocusedPos = tile;

    if (grid.enabled())
        grid.SetFocus(tile, me.Get(), _focusToggleSkill);
    if (const ResourceItem* rune = RuneOf(me); rune && rune->range)
        grid.SetTileBuffRange(tile, *rune->range);
    (board.fieldGrid == &grid ? board.waitingGrid : board.fieldGrid)->ClearFocus();
}

// _originPos is relative to the original parent, so PutDown must have restored that parent before
// `position` is used.
void DragUnit::Restore(bool position)
{
    me->EndDrag();
    if (position)
        me->node().SetLocalPosition(_originPos);
}

bool DragUnit::Equip(GameUnit* target)
{
    Board& board = *Board::Instance;
    const Ref<ItemUnit> piece = me.As<ItemUnit>();
    // During a stage, units on the field take no items, while those on the bench still do.
    if (!piece || !target || me == target || (target->isField && board.isStageStarted()))
        return false;
    // An item dropped on an item merges; dropped on a hero it is equipped. The dragged piece is
    // removed only after one of these has succeeded.
    if (!(IsItem(target) ? Merge(target) : target->Equip(piece->item)))
        return false;

    Audio::Play("se_item_equip");
    // PutDown has already cleared _isDragging, so the Cancel inside RemovePiece does nothing
    // during a drop.
    board.RemovePiece(*piece);
    board.RefreshCanMerge(false);
    board.SaveGame(false);
    return true;
}

bool DragUnit::Merge(GameUnit* target)
{
    if (!target || me == target || !target->CanMerge(*me))
        return false;
    target->MergeWith(*me);
    return true;
}

bool DragUnit::IsPointerOver(Vec2 pos, const Node& target)
{
    return Utility::Contains(Pointer::RaycastUi(pos), &target);
}

void DragUnit::Bind(Binder& bind)
{
    bind.Field("me", me);
    bind.Field("draggable", draggable);
}

void DragUnit::Update()
{
    if (!_isDragging)
        return;

    _focusToggleTime -= Time::deltaTime();
    // The preview changes after more than 1.4 seconds: from attack to skill, then back again.
    if (_focusToggleTime >= 0)
        return;
    _focusToggleTime = FOCUS_TOGGLE_TIME;
    _focusToggleSkill = !_focusToggleSkill;
    // The pointer may not have moved, and without this reset UpdateGridFocus would see the same
    // tile and keep the old preview.
    _lastFocusedGrid = nullptr;
    UpdateGridFocus(Input::pointerPosition());
}

/// Puts the piece back where it came from, so that whatever the drop saves has it on its tile.
void DragUnit::PutDown()
{
    Board& board = *Board::Instance;
    _isDragging = false;
    me->node().SetParent(_originParent ? _originParent.Get() : &board.node());
    me->node().SetLocalPosition(_originPos);
    board.SetHighlight(*me, false);
}

/// The first rule that applies decides.
void DragUnit::Drop(Vec2 screenPoint)
{
    Board& board = *Board::Instance;
    const Vec2 world = board.mainCam->ScreenToWorld(screenPoint);
    UnitGrid& grid = board.GetCurrentGrid(world);
    if (!grid.enabled())
    {
        Restore(true);
        return;
    }

    const Vec2Int tile = grid.GetTilePos(world);
    // A piece dropped on its own tile finds itself here. Equip and Merge refuse that, and
    // MoveOrSwap then puts it on the tile it already has.
    GameUnit* target = board.GetUnitFromTilePos(grid, tile);
    // Heroes merge and swap with heroes, and items with items.
    const bool fits = grid.IsValid(tile) && (!target || IsItem(target) == IsItem(me.Get()));
    // The order is the priority: tile buff, equipment, merge, sale. The piece may be gone once one
    // of them succeeds, so nothing below may run.
    if (LayTileBuff(grid, tile) || Equip(target) || (fits && Merge(target)) || Sell(screenPoint))
        return;

    if (fits && MayStandOn(grid, target))
        MoveOrSwap(grid, tile, target);
    else
        SnapBack();
    board.CheckPopItemQueue();
}

bool DragUnit::LayTileBuff(UnitGrid& grid, Vec2Int tile)
{
    Board& board = *Board::Instance;
    const ResourceItem* rune = RuneOf(me);
    // GetCurrentGrid returns the field only for a valid tile, so `tile` needs no further check
    // here.
    if (!rune || board.fieldGrid != &grid)
        return false;

    // The buff is laid before the piece is removed, because `rune` is reached through the piece's
    // item.
    board.AddTileBuff(tile, *rune);
    board.RemovePiece(*me);
    board.CheckPopItemQueue();
    return true;
}

bool DragUnit::Sell(Vec2 screenPoint)
{
    Board& board = *Board::Instance;
    const Node* sellPoint = board.hud().GetShownSellPoint();
    return sellPoint && IsPointerOver(screenPoint, *sellPoint) && board.SellUnit(*this);
}

/// A hero who finds the field full makes the HUD say so.
bool DragUnit::MayStandOn(const UnitGrid& grid, const GameUnit* target) const
{
    Board& board = *Board::Instance;
    // Moving within one grid is allowed before any other rule is looked at, whatever the team or
    // stage.
    if (me->gridObj->parentGrid == &grid)
        return true;

    // On the test bench enemies can be dragged, but never off the field.
    const auto isHero = [](const GameUnit& piece) { return piece.team() == Constants::Team::Player; };
    if (!isHero(*me) || (target && !isHero(*target)))
        return false;
    if (board.fieldGrid != &grid)
        return true;

    // Only an empty tile needs a free slot. With five of five heroes on the field a swap is still
    // possible, since it leaves the count at five.
    if (!target && board.IsFieldFull())
    {
        board.hud().HighlightSlot();
        return false;
    }
    // Bench to field works only before the stage starts, and a hero to be swapped must be
    // draggable, since it would be sent to the bench.
    return !board.isStageStarted() && (!target || target->dragUnit->draggable);
}

void DragUnit::MoveOrSwap(UnitGrid& grid, Vec2Int tile, GameUnit* target)
{
    Board& board = *Board::Instance;
    if (target)
    {
        // The target moves first, while the dragged piece's grid object still holds the old grid
        // and tile. Moving the dragged piece first would overwrite the place the target needs.
        board.MoveToGrid(*target, *me->gridObj->parentGrid, me->gridObj->tilePos);
        FlashTileOf(*target);
    }
    board.MoveToGrid(*me, grid, tile);
    FlashTileOf(*me);
    // Ends the dragged look without the old position, which would undo the move.
    Restore(false);
}

void DragUnit::SnapBack()
{
    Restore(true);
    FlashTileOf(*me);
}

} // namespace ox
