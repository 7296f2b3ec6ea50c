/*
 * Once Run has set a velocity and a lifetime, Update moves the node each frame until the time is
 * spent, then destroys it. Before Run, `_live` keeps it still and undestroyed.
 */
#include "battle/board/view/Moving.h"

#include "battle/board/Board.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"

namespace ox
{

void Moving::Run(Vec2 dir, float speed, float lifeTime, float zOffset)
{
    _velocity = dir * speed;
    _lifeTime = lifeTime;
    _zOffset = zOffset;
    _live = true;
}

void Moving::Bind(Binder& bind)
{
    bind.Field("updateZ", updateZ);
}

void Moving::Update()
{
    if (!_live)
        return;

    _lifeTime -= Time::deltaTime();
    if (_lifeTime <= 0)
    {
        node().Destroy();
        return;
    }
    Vec3 position = node().position() + Vec3(_velocity * Time::deltaTime(), 0);
    // Depth is taken at the new place, so it must follow the move.
    if (updateZ)
        position.z = Board::GetZ(position.y, position.x) + _zOffset;
    node().SetPosition(position);
}

} // namespace ox
