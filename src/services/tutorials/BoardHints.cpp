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
#include <array>

namespace ox::BoardHints
{

namespace
{

/// A swipe begins in the field's front row. There are more of these columns than heroes who could stand in its way.
constexpr int SwipeRow = 3;
constexpr std::array SwipeColumns{5, 1, 6, 0};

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
    for (const int column : SwipeColumns)
        if (!board.GetUnitFromTilePos(*board.fieldGrid, {column, SwipeRow}))
            return {NodeOf(board.fieldGrid->GetTile({column, SwipeRow})),
                    NodeOf(board.waitingGrid->GetTile({column, 0}))};
    return {};
}

} // namespace ox::BoardHints
