#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ox
{

class IsometricObject;

/// Projects tiles onto the screen, as diamonds or in staggered rows, and keeps the objects below it in their places.
/// The battle does not use the kit in this folder; it acts only where a scene asks for it.
class IsometricWorld : public Component
{
public:
    /// The one created last.
    static inline Ref<IsometricWorld> Instance;

    /// The rows of a staggered map.
    float height = 0;

    /// A diamond's height to its width, and the degrees by which the map is turned.
    float tileRatio() const { return _tileRatio; }
    float tileAngle() const { return _tileAngle; }
    /// In world units.
    float tileSize() const { return _tileSize; }
    float tileHeight() const { return _tileHeight; }
    bool staggered() const { return _staggered; }
    void SetTileRatio(float ratio);
    void SetTileAngle(float degrees);
    void SetTileSize(float size);
    void SetTileHeight(float size);
    void SetStaggered(bool staggered);

    Vec3 GetWorldPosition(Vec3 tile, float yOffset = 0, float zOffset = 0, float zyOffset = 0) const;
    /// The point of the ground that is seen there.
    Vec2 GetTilePosition(Vec2 world) const;
    /// (0, 0) on a staggered map.
    Vec2Int GetTileIntPosition(Vec2 world) const;
    float GetWorldZPosition(float y, float zOffset) const;

    void Register(IsometricObject& object);
    void Unregister(IsometricObject& object);

    void Bind(Binder& bind) override;

private:
    void Awake() override;
    void Refresh();
    Affine Projection() const;
    float StaggeredRowX(float row) const;

    float _tileRatio = 0.5f;
    float _tileAngle = 45;
    float _tileSize = 64;
    float _tileHeight = 96;
    bool _staggered = false;
    std::vector<Ref<IsometricObject>> _objects;
};

} // namespace ox
