/*
 * Converts between tiles and world points in two layouts, a turned and flattened grid or staggered
 * rows, and re-places its registered objects when the layout changes. The setters store a value
 * and call `Refresh`, which limits it and has the objects ask for their positions again. The two
 * directions of conversion mirror each other, so a change to one needs the same change in the
 * other.
 */
#include "battle/board/isometric/IsometricWorld.h"

#include "battle/board/isometric/IsometricObject.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Collections.h"

namespace ox
{

void IsometricWorld::SetTileRatio(float ratio)
{
    _tileRatio = ratio;
    Refresh();
}

void IsometricWorld::SetTileAngle(float degrees)
{
    _tileAngle = degrees;
    Refresh();
}

void IsometricWorld::SetTileSize(float size)
{
    _tileSize = size;
    Refresh();
}

void IsometricWorld::SetTileHeight(float size)
{
    _tileHeight = size;
    Refresh();
}

void IsometricWorld::SetStaggered(bool staggered)
{
    _staggered = staggered;
    Refresh();
}

Vec3 IsometricWorld::GetWorldPosition(Vec3 tile, float yOffset, float zOffset, float zyOffset) const
{
    if (_staggered)
    {
        // Rows count downwards from the top, half a tile height apart. With height 10, tile height
        // 96 and tile size 64, tile (3, 2) gets y = (12 - 2) * 48 = 480 and x = 16 + 96 = 112. The
        // tile's z and `yOffset` play no part here.
        const float y = (height + 2 - tile.y) * _tileHeight / 2;
        return {StaggeredRowX(tile.y) + tile.x * _tileSize / 2, y, GetWorldZPosition(y + zyOffset, zOffset)};
    }
    const Vec2 ground = Projection().Point(tile);
    const float y = -(ground.y + tile.z * _tileHeight + yOffset);
    return {ground.x, y, (zyOffset + y) / 100 + zOffset};
}

Vec2 IsometricWorld::GetTilePosition(Vec2 world) const
{
    // The y is negated because `GetWorldPosition` negates it, and the point is taken to lie at
    // tile height zero without offsets.
    if (!_staggered)
        return Projection().Inverse().Point({world.x, -world.y});
    const float row = height + 2 - world.y / (_tileHeight / 2);
    return {(world.x - StaggeredRowX(row)) / (_tileSize / 2), row};
}

Vec2Int IsometricWorld::GetTileIntPosition(Vec2 world) const
{
    const Vec2 tile = _staggered ? Vec2(0) : GetTilePosition(world);
    return {RoundToInt(tile.x), RoundToInt(tile.y)};
}

float IsometricWorld::GetWorldZPosition(float y, float zOffset) const
{
    // Staggered rows lie half a tile height apart, so neighbouring rows differ by 2 in depth.
    return y / ((_staggered ? _tileHeight : _tileSize) / 4) + zOffset;
}

void IsometricWorld::Register(IsometricObject& object)
{
    // A second entry would place the object twice in each refresh.
    if (!Utility::Contains(_objects, &object))
        _objects.emplace_back(&object);
}

void IsometricWorld::Unregister(IsometricObject& object)
{
    std::erase(_objects, &object);
}

void IsometricWorld::Bind(Binder& bind)
{
    bind.Field("tileRatio", _tileRatio);
    bind.Field("tileAngle", _tileAngle);
    bind.Field("tileSize", _tileSize);
    bind.Field("tileHeight", _tileHeight);
    bind.Field("staggered", _staggered);
    bind.Field("height", height);
}

void IsometricWorld::Awake()
{
    Instance = this;
    Refresh();
}

void IsometricWorld::Refresh()
{
    // The limits sit here so that `Awake` applies them to bound values too. A ratio above zero
    // also keeps the projection invertible for `GetTilePosition`.
    _tileRatio = Clamp(_tileRatio, 0.25f, 1.0f);
    _tileAngle = Clamp(_tileAngle, std::numeric_limits<float>::min(), 90.0f);
    for (const Ref<IsometricObject>& object : _objects)
        object->Place();
}

/// Turns the square tiles, then flattens them.
Affine IsometricWorld::Projection() const
{
    const float turn = (90 - _tileAngle) * DegreesToRadians;
    // The root of two makes a step at 45 degrees exactly one tile size wide: with size 64 and
    // ratio 0.5, a step along x goes 64 sideways and 32 in height.
    const Vec2 scale = _tileSize * std::numbers::sqrt2_v<float> * Vec2(1, _tileRatio);
    return {Vec2(std::cos(turn), std::sin(turn)) * scale, Vec2(-std::sin(turn), std::cos(turn)) * scale};
}

/// Every other row starts half a step further right.
float IsometricWorld::StaggeredRowX(float row) const
{
    return (1 + std::fmod(row, 2.0f)) * _tileSize / 4;
}

} // namespace ox
