#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundations/common/Constants.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace ox
{

class GameUnit;
struct RangeInfo;

/// Stands for "no cell" and "no tile".
inline constexpr Vec2Int NoCell{-1, -1};

/// Who holds which cell during a battle, and the ways between them. A unit holds every cell of its footprint, which
/// reaches right and up from its `tilePos`. Row 0 is the player's edge.
class GridMap
{
public:
    /// The cells to walk in order, without the one it starts on.
    using Path = std::vector<Vec2Int>;
    using Footprint = std::span<const Vec2Int>;

    static constexpr int Width = Constants::BoardWidth;
    static constexpr int Height = Constants::BoardHeight;
    /// A cell's edge, and the centre of cell (0, 0), in world units.
    static constexpr float TileSize = 51;
    static constexpr float StartX = -153;
    static constexpr float StartY = 657.5f;

    /// Every cell, row by row from the player's edge.
    static constexpr auto Cells = [] {
        std::array<Vec2Int, Width * Height> cells{};
        for (int i = 0; i < Width * Height; ++i)
            cells[i] = {i % Width, i / Width};
        return cells;
    }();

    /// Every cell, the nearest to `origin` in a straight line first, and those as near row by row.
    static std::array<Vec2Int, Width * Height> CellsNearestTo(Vec2Int origin);

    static Vec2 GetPosition(Vec2Int tilePos) { return Vec2(StartX, StartY) + TileSize * Vec2(tilePos); }
    /// It may lie off the board.
    static Vec2Int GetTilePosition(Vec2 pos);
    static bool IsInMap(Vec2Int pos) { return pos.x >= 0 && pos.x < Width && pos.y >= 0 && pos.y < Height; }
    static bool IsInMap(Vec2Int pos, Footprint tileSize);

    /// Null for a free cell and off the board.
    GameUnit* GetHolder(Vec2Int pos) const;
    bool IsReserved(Vec2Int pos) const { return GetHolder(pos) != nullptr; }
    /// Whether another unit holds a cell that `from` would need in order to stand there.
    bool IsReserved(Vec2Int pos, const GameUnit& from) const;
    /// Whether a unit other than `except` holds a cell of the footprint placed at `pos`.
    bool IsReserved(Vec2Int pos, Footprint footprint, const GameUnit* except) const;
    bool IsMine(Vec2Int pos, const GameUnit& unit) const { return GetHolder(pos) == &unit; }

    /// Gives the unit its cells at `pos`, which becomes its `tilePos`. False when one of them is held.
    bool Reserve(Vec2Int pos, GameUnit& unit);
    bool Unreserve(Vec2Int pos, Footprint tileSize);
    /// When the unit does not hold `before` or does not fit at `after`, nothing changes.
    bool MoveTo(GameUnit& unit, Vec2Int before, Vec2Int after);
    void Clear() { _map = {}; }
    /// A place to hang a debugging view of the reservations.
    void ShowDebugMap() const {}

    /// A shortest path to `to`, or next to it when it is held. With `allowFailed`, a path to the nearest dead end will
    /// do when there is none.
    std::optional<Path> GetPathBfs(const GameUnit& from, Vec2Int to, bool allowFailed) const;
    /// A shortest path to a cell from which the target is in range, or else as near to the target as it gets.
    std::optional<Path> GetRangePath(const GameUnit& me, const GameUnit& target, const RangeInfo& range) const;
    /// In steps; -1 when there is no path.
    int GetPathDistance(const GameUnit& from, Vec2Int to) const;
    /// `from` itself when it is free, and when no cell is.
    Vec2Int GetNearestEmptyPos(Vec2Int from) const;
    /// The cells of a shape around `from`, on the board or not.
    static std::vector<Vec2Int> GetPoses(Vec2Int from, const RangeInfo& range, Vec2Int dir);
    /// `NoCell` when the shape has no free cell.
    Vec2Int GetRandomEmptyPos(Vec2Int from, const RangeInfo& range, Vec2Int dir) const;

private:
    void SetHolder(Vec2Int pos, Footprint footprint, GameUnit* unit);

    std::array<Ref<GameUnit>, Width * Height> _map;
};

} // namespace ox
