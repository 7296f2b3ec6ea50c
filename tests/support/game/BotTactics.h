#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace ox
{
class Board;
class GameUnit;
class Item;
class ItemUnit;
} // namespace ox

/// What a sensible player would do with the pieces on a board. It only looks; `Bot` does the moving.
namespace ox::BotTactics
{

/// A piece, and the piece or the field cell to drop it on.
struct Move
{
    GameUnit* piece = nullptr;
    GameUnit* onto = nullptr;
    Vec2Int cell{0};
};

/// Two heroes or two bench items that can become one.
std::optional<Move> FindMerge(const Board& board);
/// The next step towards a field of the strongest heroes: fighters in front, spears behind them, the rest at the back.
std::optional<Move> FindPlacement(const Board& board);
/// A bench item that a hero or the field can use.
std::optional<Move> FindItemUse(const Board& board);

/// The hero on the bench that would be missed least; null when there is none.
GameUnit* FindSpareHero(const Board& board);
/// How many field slots the run should have by now.
int WantedSlots(int stage);
/// Larger for an item that helps this board more.
int Worth(const Item& item, const Board& board);

} // namespace ox::BotTactics
