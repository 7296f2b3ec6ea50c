#pragma once

#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Component.h"

namespace ox
{

class IsometricWorld;

/// Stands on a tile of the `IsometricWorld` above it.
class IsometricObject : public Component
{
public:
    /// Off: its node is left where it is.
    bool update = true;

    Vec3 tilePosition() const { return _tilePosition; }
    int intTileX() const { return RoundToInt(_tilePosition.x); }
    int intTileY() const { return RoundToInt(_tilePosition.y); }
    /// The node follows only with `adjust`.
    void SetPosition(float x, float y, float z, bool adjust = true);
    /// How far down it is drawn, how far back, and how much higher it counts for its depth.
    void SetOffsets(float yOffset, float zOffset, float zyOffset);
    void Place();

    void Bind(Binder& bind) override;

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<IsometricWorld> _isoCore;
    Vec3 _tilePosition{0};
    float _yOffset = 0;
    float _zOffset = 0;
    float _zyOffset = 0;
};

} // namespace ox
