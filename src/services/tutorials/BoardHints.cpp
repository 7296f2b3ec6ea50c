#include "services/tutorials/BoardHints.h"

#include "battle/board/Board.h"
#include "battle/board/DragUnit.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/GridTile.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/items/ItemUnit.h"
#include "battle/flow/hud/MainUI.h"
#include "engine/graphics/Image.h"

#include <algorithm>

namespace ox::BoardHints
{

namespace
{

/// To one side of where heroes are put first.
constexpr Vec2Int SwipeStart{5, 3};
constexpr Vec2Int SwipeEnd{5, 0};

Node* NodeOf(const GridTile* tile)
{
    return tile ? &tile->node() : nullptr;
}

/// A piece's tile stays where it is while the piece is carried.
Node* TileOf(const GameUnit& piece)
{
    return NodeOf(piece.gridObj->GetGridTile());
}

Gesture CarryNewestHeroTo(Node* goal)
{
    const UnitList& bench = Board::Instance->waitingUnits;
    const auto newest = std::ranges::max_element(bench, {}, [](const Ref<GameUnit>& hero) { return hero->id(); });
    return newest == bench.end() ? Gesture() : Gesture{TileOf(**newest), goal};
}

} // namespace

Gesture Place()
{
    const UnitGrid& field = *Board::Instance->fieldGrid;
    return CarryNewestHeroTo(NodeOf(field.GetTile(field.GetEmptyPos())));
}

Gesture Merge()
{
    // The field's heroes come first, so a merge ends on the field where it can.
    const UnitList heroes = Board::Instance->GetAllPlayerUnits();
    for (const Ref<GameUnit>& goal : heroes)
        for (const Ref<GameUnit>& hero : heroes)
            if (hero->dragUnit->draggable && goal->CanMerge(*hero))
                return {TileOf(*hero), TileOf(*goal)};
    return {};
}

Gesture Equip()
{
    const Board& board = *Board::Instance;
    const UnitList heroes = board.GetAllPlayerUnits();
    const auto holder = std::ranges::max_element(heroes, {}, [](const auto& hero) { return hero->items.size(); });
    if (board.items.empty() || holder == heroes.end())
        return {};
    return {TileOf(*board.items.front()), TileOf(**holder)};
}

Gesture Sell()
{
    return CarryNewestHeroTo(&MainUI::Instance->basePanelBG->node());
}

Gesture LookAhead()
{
    const Board& board = *Board::Instance;
    return {NodeOf(board.fieldGrid->GetTile(SwipeStart)), NodeOf(board.waitingGrid->GetTile(SwipeEnd))};
}

} // namespace ox::BoardHints
