/*
 * Shows which pieces can merge, in two ways: pulsing marks on the tiles of all pieces that have a
 * partner, and lights on the partners of the one being dragged. Both are kept by the grids, tile
 * by tile, so they must be refreshed when pieces or levels change.
 */
#include "battle/board/Board.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/units/GameUnit.h"

namespace ox
{
namespace
{

constexpr float PulseAlpha = 0.5f;
constexpr float PulseSeconds = 1.5f;
constexpr float PulsePauseSeconds = 0.5f;

// A piece that stands on no grid has no mark to hide.
void HideMergeMark(const GridObject& place)
{
    if (place.parentGrid)
        place.parentGrid->SetMergiable(place.tilePos, false);
}

} // namespace

void Board::RefreshCanMerge(bool resetAlphaValue)
{
    if (resetAlphaValue)
        ResetMergibleAlpha();
    MarkMergiable(*waitingGrid, GetBenchPieces());
    // In a battle the field gets an empty list, which wipes its marks.
    MarkMergiable(*fieldGrid, _isStageStarted ? UnitList() : fieldUnits);
}

void Board::SetHighlight(GameUnit& from, bool set)
{
    if (!set)
    {
        // Puts out the lights only; marks hidden during the drag return with the next
        // RefreshCanMerge.
        fieldGrid->ResetHighLight();
        waitingGrid->ResetHighLight();
        return;
    }

    HideMergeMark(*from.gridObj);
    for (const UnitList& pieces : {fieldUnits, GetBenchPieces()})
    {
        for (const Ref<GameUnit>& piece : pieces)
        {
            if (piece == &from || !from.CanMerge(*piece))
                continue;
            piece->gridObj->parentGrid->SetHighlight(piece->gridObj->tilePos);
            // A hero who only carries a partner keeps the mark that is about the hero.
            if (piece->resUnit == from.resUnit)
                HideMergeMark(*piece->gridObj);
        }
    }
}

void Board::ResetMergibleAlpha()
{
    _mergibleAlphaSeq.Kill();
    mergibleAlpha = 0;
    // One cycle lasts 0.5 + 1.5 + 1.5 + 0.5 = 4 seconds, of which the marks are invisible for one
    // second around each restart.
    _mergibleAlphaSeq = Sequence(this)
                            .AppendInterval(PulsePauseSeconds)
                            .Append(Tween::To(this, mergibleAlpha, PulseAlpha, PulseSeconds))
                            .Append(Tween::To(this, mergibleAlpha, 0, PulseSeconds))
                            .AppendInterval(PulsePauseSeconds)
                            .SetLoops(Tween::Forever);
}

void Board::MarkMergiable(UnitGrid& grid, const UnitList& pieces)
{
    grid.ClearMergiable();
    for (const Ref<GameUnit>& piece : pieces)
        if (piece->CanMergeWithSomeone())
            grid.SetMergiable(piece->gridObj->tilePos);
}

} // namespace ox
