/*
 * Holds a tile position and offsets, and has the `IsometricWorld` above turn them into its node's
 * local position. `Awake` finds and joins that world; from then on its own setters and the world's
 * refresh both go through `Place`.
 */
#include "battle/board/isometric/IsometricObject.h"

#include "battle/board/isometric/IsometricWorld.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"

namespace ox
{

void IsometricObject::SetPosition(float x, float y, float z, bool adjust)
{
    _tilePosition = {x, y, z};
    if (adjust)
        Place();
}

void IsometricObject::SetOffsets(float yOffset, float zOffset, float zyOffset)
{
    _yOffset = yOffset;
    _zOffset = zOffset;
    _zyOffset = zyOffset;
    Place();
}

void IsometricObject::Place()
{
    // Until `Awake` has found a world this does nothing, but the values are kept and `Awake`
    // places the node by them.
    if (update && _isoCore)
        node().SetLocalPosition(_isoCore->GetWorldPosition(_tilePosition, _yOffset, _zOffset, _zyOffset));
}

void IsometricObject::Bind(Binder& bind)
{
    bind.Field("tilePosition", _tilePosition);
    bind.Field("yOffset", _yOffset);
    bind.Field("zOffset", _zOffset);
    bind.Field("zyOffset", _zyOffset);
    bind.Field("update", update);
}

void IsometricObject::Awake()
{
    _isoCore = node().GetInParent<IsometricWorld>();
    if (!_isoCore)
    {
        Log::Error("{} has no IsometricWorld above it", node().path());
        return;
    }
    _isoCore->Register(*this);
    Place();
}

void IsometricObject::OnDestroy()
{
    if (_isoCore)
        _isoCore->Unregister(*this);
}

} // namespace ox
