/*
 * Keeps the table of which unit holds which cell and answers questions about space from it: where
 * a unit fits, how it gets there and which cells a shape covers. Reserve, Unreserve and MoveTo
 * write the table through SetHolder; reads go through GetHolder, which takes a cell off the board
 * as free. Both path queries drive a PathSearch, whose queue grows while the caller's loop walks
 * it, and stop at the first node that suits them.
 */
#include "battle/board/grid/GridMap.h"

#include "battle/units/GameUnit.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "foundations/common/Collections.h"

#include <algorithm>
#include <bitset>

namespace ox
{
namespace
{

using CellSet = std::bitset<GridMap::Cells.size()>;

// The cell must be on the board: nothing here checks it, and a column past the edge would land in
// the next row. Cell (2, 1) gives Width + 2, the place it also has in Cells.
std::size_t IndexOf(Vec2Int cell)
{
    return static_cast<std::size_t>(cell.y * GridMap::Width + cell.x);
}

/// Orders cells as their straight-line distance does.
int SquaredDistance(Vec2Int a, Vec2Int b)
{
    const Vec2Int offset = a - b;
    return offset.x * offset.x + offset.y * offset.y;
}

/// A breadth-first walk over the cells on which a unit fits. It meets no cell twice, so the board's size bounds it.
class PathSearch
{
public:
    /// Of the cells next to one cell, those nearer to `goal` are tried first.
    PathSearch(const GridMap& map, const GameUnit& unit, Vec2Int goal)
        : _map(map), _unit(unit), _footprint(unit.GetTileSize()), _goal(goal)
    {
        _nodes.reserve(GridMap::Cells.size());
        _nodes.push_back({unit.tilePos, 0});
        if (GridMap::IsInMap(unit.tilePos))
            _visited.set(IndexOf(unit.tilePos));
    }

    bool HasNode(std::size_t node) const { return node < _nodes.size(); }
    Vec2Int CellOf(std::size_t node) const { return _nodes[node].pos; }

    /// Queues the free neighbours of a node that are new. False when there are none.
    bool Expand(std::size_t node)
    {
        const std::size_t firstChild = _nodes.size();
        // Whether left or right comes first is left to chance, so that crowds spread to both sides.
        for (const Vec2Int step : Random::Range(0, 2) == 0 ? Constants::Direction::Way4a : Constants::Direction::Way4b)
        {
            const Vec2Int cell = CellOf(node) + step;
            // Fits has to come first, as IndexOf needs a cell on the board. The unit's own cells
            // do not block it, so a wide unit may step onto ground it partly covers already.
            if (Fits(cell) && !_visited[IndexOf(cell)] && !_map.IsReserved(cell, _footprint, &_unit))
            {
                // Marked on queueing, not on expanding, or two neighbours could both queue the
                // cell before its turn came.
                _visited.set(IndexOf(cell));
                _nodes.push_back({cell, node});
            }
        }
        // The new nodes have no children yet, so swapping them breaks no parent index.
        SortNearestFirst(firstChild);
        return _nodes.size() > firstChild;
    }

    /// Whether one more step would bump into whoever holds the goal.
    bool StandsBeforeHeldGoal(Vec2Int cell) const
    {
        return SquaredDistance(cell, _goal) == 1 && Fits(_goal) && _map.IsReserved(_goal, _unit);
    }

    bool IsNearer(Vec2Int a, Vec2Int b) const { return SquaredDistance(a, _goal) < SquaredDistance(b, _goal); }

    GridMap::Path PathTo(std::size_t node) const
    {
        GridMap::Path path;
        for (; node != 0; node = _nodes[node].parent)
            path.push_back(CellOf(node));
        std::reverse(path.begin(), path.end());
        return path;
    }

private:
    struct PathNode
    {
        Vec2Int pos;
        std::size_t parent;
    };

    bool Fits(Vec2Int cell) const { return GridMap::IsInMap(cell) && GridMap::IsInMap(cell, _footprint); }

    /// A stable insertion sort of the nodes from `first` on, which are at most four: as a stable sort orders them,
    /// without the buffer that one takes.
    void SortNearestFirst(std::size_t first)
    {
        for (std::size_t i = first + 1; i < _nodes.size(); ++i)
            for (std::size_t j = i; j > first && IsNearer(_nodes[j].pos, _nodes[j - 1].pos); --j)
                std::swap(_nodes[j], _nodes[j - 1]);
    }

    const GridMap& _map;
    const GameUnit& _unit;
    GridMap::Footprint _footprint;
    Vec2Int _goal;
    /// The queue, with everything that has left it. The first is the start.
    std::vector<PathNode> _nodes;
    CellSet _visited;
};

using CellOrder = std::array<Vec2Int, GridMap::Cells.size()>;

CellOrder SortedNearestTo(Vec2Int origin)
{
    CellOrder cells = GridMap::Cells;
    std::ranges::stable_sort(cells, std::less{}, [origin](Vec2Int cell) { return SquaredDistance(cell, origin); });
    return cells;
}

// Tries each pairing of a cell of the unit, placed at `cell`, with a cell of the target. The
// offset between them also serves as the direction, as if the unit faced that very cell.
bool ReachesFrom(Vec2Int cell, const GameUnit& me, const GameUnit& target, const RangeInfo& range)
{
    for (const Vec2Int targetOffset : target.GetTileSize())
    {
        const Vec2Int goal = target.tilePos + targetOffset;
        for (const Vec2Int ownOffset : me.GetTileSize())
            if (const Vec2Int base = cell + ownOffset; GameUnit::CheckRange(base, goal, range, goal - base))
                return true;
    }
    return false;
}

} // namespace

std::array<Vec2Int, GridMap::Width * GridMap::Height> GridMap::CellsNearestTo(Vec2Int origin)
{
    static const std::array<CellOrder, Cells.size()> fromEachCell = [] {
        std::array<CellOrder, Cells.size()> orders{};
        for (const Vec2Int cell : Cells)
            orders[IndexOf(cell)] = SortedNearestTo(cell);
        return orders;
    }();
    return IsInMap(origin) ? fromEachCell[IndexOf(origin)] : SortedNearestTo(origin);
}

Vec2Int GridMap::GetTilePosition(Vec2 pos)
{
    // Rounding picks the cell with the nearest centre: x = -120 lies 33 right of column 0, 33 / 51
    // is about 0.65, and the column is 1.
    return {RoundToInt((pos.x - StartX) / TileSize), RoundToInt((pos.y - StartY) / TileSize)};
}

bool GridMap::IsInMap(Vec2Int pos, Footprint tileSize)
{
    return std::ranges::all_of(tileSize, [pos](Vec2Int offset) { return IsInMap(pos + offset); });
}

GameUnit* GridMap::GetHolder(Vec2Int pos) const
{
    return IsInMap(pos) ? _map[IndexOf(pos)].Get() : nullptr;
}

bool GridMap::IsReserved(Vec2Int pos, const GameUnit& from) const
{
    return IsReserved(pos, from.GetTileSize(), &from);
}

bool GridMap::Reserve(Vec2Int pos, GameUnit& unit)
{
    if (!IsInMap(pos))
        return false;
    // Without an exception the unit's own cells count as held too, so a unit must be unreserved
    // before it is placed over them again.
    if (IsReserved(pos, unit.GetTileSize(), nullptr))
    {
        Log::Info("GridMap:Reserve() failed: Already unit reserved");
        return false;
    }
    unit.tilePos = pos;
    SetHolder(pos, unit.GetTileSize(), &unit);
    return true;
}

bool GridMap::Unreserve(Vec2Int pos, Footprint tileSize)
{
    if (!IsReserved(pos))
    {
        Log::Info("GridMap:Unreserve() failed: No unit to unreserve");
        return false;
    }
    // Frees the whole footprint without comparing holders, so `tileSize` has to be that of the
    // unit at `pos`. The unit's `tilePos` stays as it was.
    SetHolder(pos, tileSize, nullptr);
    return true;
}

bool GridMap::MoveTo(GameUnit& unit, Vec2Int before, Vec2Int after)
{
    if (!IsMine(before, unit) || !IsInMap(after, unit.GetTileSize()) || IsReserved(after, unit))
        return false;
    // Freed first because Reserve refuses cells that the unit still holds, as when a two-cell-wide
    // unit moves one column over.
    Unreserve(before, unit.GetTileSize());
    return Reserve(after, unit);
}

std::optional<GridMap::Path> GridMap::GetPathBfs(const GameUnit& from, Vec2Int to, bool allowFailed) const
{
    PathSearch search(*this, from, to);
    // The start stands for "none yet", since a dead end must be nearer than that.
    std::size_t bestDeadEnd = 0;
    for (std::size_t node = 0; search.HasNode(node); ++node)
    {
        const Vec2Int cell = search.CellOf(node);
        // Any cell of the footprint may cover `to`: with offsets (0, 0) and (1, 0) and `to` at (4,
        // 2), standing at (3, 2) will do. Nodes come in order of steps, so the first match is a
        // shortest path.
        if (Utility::Contains(from.GetTileSize(), to - cell) || search.StandsBeforeHeldGoal(cell))
            return search.PathTo(node);
        // A dead end is a node that queued nothing new. The comparison is strict, so of equally
        // near ones the first found stays.
        if (!search.Expand(node) && search.IsNearer(cell, search.CellOf(bestDeadEnd)))
            bestDeadEnd = node;
    }
    if (allowFailed && bestDeadEnd != 0)
        return search.PathTo(bestDeadEnd);
    return std::nullopt;
}

std::optional<GridMap::Path> GridMap::GetRangePath(const GameUnit& me, const GameUnit& target,
                                                   const RangeInfo& range) const
{
    PathSearch search(*this, me, target.tilePos);
    for (std::size_t node = 0; search.HasNode(node); ++node)
    {
        // The start is tested too, so a unit already in range gets an empty path, not a missing
        // one.
        if (ReachesFrom(search.CellOf(node), me, target, range))
            return search.PathTo(node);
        search.Expand(node);
    }
    return GetPathBfs(me, target.tilePos, true);
}

int GridMap::GetPathDistance(const GameUnit& from, Vec2Int to) const
{
    // Dead ends are allowed, so the result can be the length of a path that stops short of `to`.
    const std::optional<Path> path = GetPathBfs(from, to, true);
    return path ? static_cast<int>(path->size()) : -1;
}

/// Uncapped, each cell queued once: a far free cell is found, and only a full board gives back the taken `from`.
Vec2Int GridMap::GetNearestEmptyPos(Vec2Int from) const
{
    std::vector<Vec2Int> queue{from};
    CellSet queued;
    for (std::size_t next = 0; next < queue.size(); ++next)
    {
        const Vec2Int cell = queue[next];
        // Cells off the board are never held, so such a `from` comes straight back.
        if (!IsReserved(cell))
            return cell;
        for (const Vec2Int step : Constants::Direction::All48)
        {
            if (const Vec2Int neighbour = cell + step; IsInMap(neighbour) && !queued[IndexOf(neighbour)])
            {
                queued.set(IndexOf(neighbour));
                queue.push_back(neighbour);
            }
        }
    }
    return from;
}

std::vector<Vec2Int> GridMap::GetPoses(Vec2Int from, const RangeInfo& range, Vec2Int dir)
{
    std::vector<Vec2Int> cells;
    const auto addRun = [&](Vec2Int middle, Vec2Int across, int halfLength) {
        for (int i = -halfLength; i <= halfLength; ++i)
            cells.push_back(from + middle + i * across);
    };
    // Covers the rows from one step ahead to `sum` steps ahead; min and max keep the loop
    // ascending for either facing. Facing -1 with sum 3 runs from -3 to -1, and with x = 1 that
    // adds 9 cells.
    const auto addBand = [&](Vec2Int along, Vec2Int across, int facing) {
        for (int i = std::min(facing, facing * range.sum); i <= std::max(facing, facing * range.sum); ++i)
            addRun(i * along, across, range.x);
    };

    using Constants::Direction::Right, Constants::Direction::Top;
    switch (range.type)
    {
    case RangeInfo::RangeType::Self:
        cells.push_back(from);
        break;
    case RangeInfo::RangeType::Sum:
        // A diamond: with sum 2 the rows hold 1, 3, 5, 3 and 1 cells, 13 together, `from`
        // included.
        for (int dy = -range.sum; dy <= range.sum; ++dy)
            addRun(dy * Top, Right, range.sum - std::abs(dy));
        break;
    case RangeInfo::RangeType::Rect:
        for (int dy = -range.y; dy <= range.y; ++dy)
            addRun(dy * Top, Right, range.x);
        break;
    case RangeInfo::RangeType::Line:
        dir.x != 0 ? addBand(Right, Top, dir.x) : addBand(Top, Right, dir.y);
        break;
    case RangeInfo::RangeType::None:
    case RangeInfo::RangeType::Triangle:
        break;
    }
    return cells;
}

Vec2Int GridMap::GetRandomEmptyPos(Vec2Int from, const RangeInfo& range, Vec2Int dir) const
{
    std::vector<Vec2Int> cells = GetPoses(from, range, dir);
    std::erase_if(cells, [this](Vec2Int cell) { return !IsInMap(cell) || IsReserved(cell); });
    return cells.empty() ? NoCell : Utility::Pick(cells);
}

bool GridMap::IsReserved(Vec2Int pos, Footprint footprint, const GameUnit* except) const
{
    // Parts off the board have no holder and so never block; whether a unit fits is for IsInMap to
    // tell.
    return std::ranges::any_of(footprint, [&](Vec2Int offset) {
        const GameUnit* holder = GetHolder(pos + offset);
        return holder && holder != except;
    });
}

void GridMap::SetHolder(Vec2Int pos, Footprint footprint, GameUnit* unit)
{
    for (const Vec2Int offset : footprint)
        if (IsInMap(pos + offset))
            _map[IndexOf(pos + offset)] = unit;
}

} // namespace ox
