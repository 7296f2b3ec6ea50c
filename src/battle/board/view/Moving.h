#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ox
{

/// Carries an effect across the board in a straight line, then destroys it.
class Moving : public Component
{
public:
    /// Its depth follows its place.
    bool updateZ = true;

    /// In world units a second, for `lifeTime` seconds.
    void Run(Vec2 dir, float speed, float lifeTime, float zOffset);

    void Bind(Binder& bind) override;

protected:
    void Update() override;

private:
    Vec2 _velocity{0};
    float _lifeTime = 0;
    float _zOffset = 0;
    bool _live = false;
};

} // namespace ox
