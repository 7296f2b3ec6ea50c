/*
 * Checks how units and obstacles claim cells of the board grid, how paths run round what is
 * claimed, how free cells are found and which cells a range shape lists. The fixture's helpers
 * fill the board by reserving cells, and the tests then question that same map. Reservations pile
 * up within a test, so the order of its steps matters: later expectations rest on what earlier
 * lines placed or moved. The shape tests call static functions and need no board.
 */
#include "battle/BoardFixture.h"
#include "battle/board/terrain/ObstacleUnit.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;
using Shape = RangeInfo::RangeType;

class GridMapTest : public BoardFixture
{
public:
    GameUnit& Holding(int id, Vec2Int cell)
    {
        // The reservation is checked during setup, so a cell that is already taken shows here and
        // not later as a puzzling path.
        GameUnit& unit = Enemy(id, cell);
        EXPECT_TRUE(map.Reserve(cell, unit));
        return unit;
    }

    void Block(Vec2Int cell) { map.Reserve(cell, board.AddObstacle(GridMap::GetPosition(cell), Dummy)); }

    /// Across the whole board, but for some columns.
    void Wall(int row, std::vector<int> gaps = {})
    {
        for (int x = 0; x < GridMap::Width; ++x)
            if (std::find(gaps.begin(), gaps.end(), x) == gaps.end())
                Block({x, row});
    }

    // The board's own map, not a copy, so what a test reserves here is what the board sees. The
    // base fixture is constructed first, so board exists when the reference is bound.
    GridMap& map = board.gridMap;
};

TEST_F(GridMapTest, AMoveThatFailsLeavesTheUnitHoldingItsCells)
{
    GameUnit& giant = Holding(Treant, {2, 2});
    GameUnit& goblin = Holding(Goblin, {4, 3});
    // The giant at {2, 2} also covers {3, 2}, {2, 3} and {3, 3}, so this cell is taken. The
    // refusal must not touch the goblin's tile position either.
    EXPECT_FALSE(map.Reserve({3, 3}, goblin));
    EXPECT_EQ(goblin.tilePos, Vec2Int(4, 3));

    // From {3, 2} the giant would cover columns 3 and 4 of rows 2 and 3, and {4, 3} is the
    // goblin's.
    EXPECT_FALSE(map.MoveTo(giant, {2, 2}, {3, 2})) << "its corner would meet the goblin";
    EXPECT_FALSE(map.MoveTo(giant, {2, 2}, {6, 2})) << "its side would leave the board";
    EXPECT_FALSE(map.MoveTo(giant, {4, 3}, {0, 0})) << "that is not its cell";
    for (const Vec2Int cell : {Vec2Int(2, 2), {3, 2}, {2, 3}, {3, 3}})
        EXPECT_TRUE(map.IsMine(cell, giant));

    // The old and new footprints share column 2. Column 3 is given up and column 1 is gained,
    // which the next two lines check.
    EXPECT_TRUE(map.MoveTo(giant, {2, 2}, {1, 2})) << "its own cells are not in its way";
    EXPECT_FALSE(map.IsReserved({3, 2}));
    EXPECT_TRUE(map.IsMine({1, 3}, giant));
}

TEST_F(GridMapTest, APathIsShortestAndStopsBeforeAHeldGoal)
{
    GameUnit& walker = Holding(Goblin, {0, 0});
    Holding(Goblin, {0, 4});
    // With the one gap at column 3, the way from {0, 0} to {0, 3} is 3 steps across, 3 along the
    // rows and 3 back, which makes 9.
    Wall(2, {3});

    // Standing on the goal gives an empty path, which differs from the nullopt that means no path.
    EXPECT_THAT(map.GetPathBfs(walker, {0, 0}, false), Optional(IsEmpty()));
    EXPECT_EQ(map.GetPathDistance(walker, {0, 3}), 9);

    const GridMap::Path path = map.GetPathBfs(walker, {0, 4}, false).value();
    ASSERT_THAT(path, SizeIs(9));
    Vec2Int cell = walker.tilePos;
    for (const Vec2Int next : path)
    {
        // The exchange hands back the previous cell and stores the new one, so this measures one
        // step; a length of 1 rules out diagonals and jumps. The first step is measured from the
        // unit's own cell, which the path leaves out.
        EXPECT_EQ(Length(Vec2(next - std::exchange(cell, next))), 1);
        EXPECT_FALSE(map.IsReserved(next));
    }
    // The goal is held, so the path ends beside it. {0, 3} and {1, 4} are both 9 steps away, so
    // the test asks for a neighbour and names neither.
    EXPECT_EQ(Length(Vec2(cell - Vec2Int(0, 4))), 1);
}

TEST_F(GridMapTest, BehindAWallOnlyADeadEndThatIsNearerWillDo)
{
    GameUnit& far = Holding(Goblin, {3, 0});
    Wall(3);
    EXPECT_EQ(map.GetPathBfs(far, {0, 9}, false), std::nullopt);
    // With the last argument true, an unreachable goal gives a path to the nearest cell on this
    // side of the wall. {0, 2} is 7 rows short of {0, 9}.
    EXPECT_EQ(map.GetPathBfs(far, {0, 9}, true).value().back(), Vec2Int(0, 2));

    // Placed after the expectations above, because it takes the very cell where that path ends. No
    // reachable cell is nearer for it, and the distance is then -1 and not 0.
    GameUnit& atTheWall = Holding(Goblin, {0, 2});
    EXPECT_EQ(map.GetPathDistance(atTheWall, {0, 9}), -1);
}

TEST_F(GridMapTest, ALargeUnitTakesTheGapThatItFitsThrough)
{
    GameUnit& giant = Holding(Treant, {0, 0});
    GameUnit& target = Holding(Goblin, {0, 9});
    // The gap at column 0 is one cell wide and too narrow for a unit of two by two. Columns 5 and
    // 6 let it through, with its lower corner on {5, 4}.
    Wall(4, {0, 5, 6});

    const RangeInfo melee{.type = Shape::Sum, .sum = 1};
    const GridMap::Path path = map.GetRangePath(giant, target, melee).value();
    EXPECT_THAT(path, testing::Contains(Vec2Int(5, 4)));

    // Sets the position directly, without asking the map to move the unit; that is enough to check
    // that the path's last cell is within reach.
    giant.tilePos = path.back();
    EXPECT_TRUE(giant.CheckRangeTo(&target, melee));
}

TEST_F(GridMapTest, FreeCellsAreFoundNearestFirstOrNotAtAll)
{
    Block({3, 3});
    EXPECT_EQ(map.GetNearestEmptyPos({2, 2}), Vec2Int(2, 2));
    // Four neighbours are equally near. This search settles on {3, 4}, while CellsNearestTo,
    // tested below, puts the lower row first.
    EXPECT_EQ(map.GetNearestEmptyPos({3, 3}), Vec2Int(3, 4));

    for (const Vec2Int cell : GridMap::Cells)
        if (!map.IsReserved(cell) && cell != Vec2Int(6, 11))
            Block(cell);
    EXPECT_EQ(map.GetNearestEmptyPos({0, 0}), Vec2Int(6, 11));
    // {6, 11} is the one free cell within 2 steps of {6, 10}, so even the random choice has a
    // single answer.
    EXPECT_EQ(map.GetRandomEmptyPos({6, 10}, {.type = Shape::Sum, .sum = 2}, {0, 1}), Vec2Int(6, 11));

    Block({6, 11});
    // On a full board the two searches differ: this one returns the cell it was asked about,
    // although it is reserved, and the random one returns NoCell.
    EXPECT_EQ(map.GetNearestEmptyPos({1, 1}), Vec2Int(1, 1));
    EXPECT_EQ(map.GetRandomEmptyPos({6, 10}, {.type = Shape::Sum, .sum = 2}, {0, 1}), NoCell);
}

TEST(GridMapShapes, ListTheirCellsInOrder)
{
    using C = Vec2Int;
    EXPECT_THAT(GridMap::GetPoses({3, 3}, {.type = Shape::Sum, .sum = 1}, {0, 0}),
                ElementsAre(C(3, 2), C(2, 3), C(3, 3), C(4, 3), C(3, 4)));
    // The list is not cut at the board's edge: {-1, 0} is in it, so whoever uses the cells must
    // allow for those outside.
    EXPECT_THAT(GridMap::GetPoses({0, 0}, {.type = Shape::Rect, .x = 1, .y = 0}, {0, 0}),
                ElementsAre(C(-1, 0), C(0, 0), C(1, 0)));
    // A line leaves out its origin and is listed by coordinates, not by distance: the farther {1,
    // 3} comes first. Its x is the reach to either side, so x = 1 below gives three columns.
    EXPECT_THAT(GridMap::GetPoses({3, 3}, {.type = Shape::Line, .x = 0, .sum = 2}, {-1, 0}),
                ElementsAre(C(1, 3), C(2, 3)));
    EXPECT_THAT(GridMap::GetPoses({3, 3}, {.type = Shape::Line, .x = 1, .sum = 1}, {0, 1}),
                ElementsAre(C(2, 4), C(3, 4), C(4, 4)));
    EXPECT_THAT(GridMap::GetPoses({3, 3}, {.type = Shape::Triangle, .sum = 2}, {0, 1}), IsEmpty());
}

TEST(GridMapShapes, CellsComeNearestFirstAndRowByRowWhenAsNear)
{
    using C = Vec2Int;
    // One origin inside the board, one in its corner and one outside it.
    for (const C origin : {C(3, 5), C(6, 0), C(-2, 14)})
    {
        SCOPED_TRACE(testing::PrintToString(origin));
        const auto cells = GridMap::CellsNearestTo(origin);
        EXPECT_THAT(cells, testing::UnorderedElementsAreArray(GridMap::Cells));
        // Sorting by distance alone says nothing about ties, so the expectation after the loop
        // fixes their order: lower row first, then lower column.
        EXPECT_TRUE(std::ranges::is_sorted(cells, {}, [origin](C cell) { return Length(Vec2(cell - origin)); }));
    }
    const auto fromTheMiddle = GridMap::CellsNearestTo({3, 5});
    EXPECT_THAT(std::span(fromTheMiddle).first(5), ElementsAre(C(3, 5), C(3, 4), C(2, 5), C(4, 5), C(3, 6)));
}

} // namespace
} // namespace ox
