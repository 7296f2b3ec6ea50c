/*
 * Works out directions, mirrored cells and picture rotations for the board and the screen.
 */
#include "foundations/common/Geometry.h"

#include "foundations/common/Constants.h"

namespace ox::Utility
{
namespace
{

int Sign(int number)
{
    return Clamp(number, -1, 1);
}

float Degrees(Vec2 direction)
{
    return std::atan2(direction.y, direction.x) * RadiansToDegrees;
}

} // namespace

Vec2Int NormalizeDir(Vec2Int offset)
{
    // The strict comparison gives ties to y: (3, -3) becomes (0, -1). A zero offset stays zero.
    return std::abs(offset.y) < std::abs(offset.x) ? Vec2Int(Sign(offset.x), 0) : Vec2Int(0, Sign(offset.y));
}

Vec2Int ToReversePos(Vec2Int cell)
{
    // Row 0 becomes row 11 and back, so applying it twice restores the cell.
    return {cell.x, Constants::BoardHeight - 1 - cell.y};
}

Vec2 GetArrowVector(Vec2 from, Vec2 to)
{
    return Normalized(to - from);
}

float GetArrowAngle(Vec2 from, Vec2 to)
{
    const Vec2 backwards = Normalized(from - to);
    // Aiming straight right gives a backwards vector of (-1, 0), hence 180 + 360 = 540.
    return Degrees(backwards) + (backwards.x < 0 ? 360 : 0);
}

float GetAngle(Vec2 direction)
{
    // Subtracting, unlike negating, leaves 0 positive: straight right is then 180 and not -180.
    return Degrees(Vec2(0) - direction);
}

} // namespace ox::Utility
