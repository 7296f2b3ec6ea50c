#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

// Small things to furnish a map with.

namespace ox
{

class SpriteRenderer;

/// A patch of ground that fades in, stays a while and vanishes.
class SlowArea : public Component
{
public:
    Ref<SpriteRenderer> spriteRenderer;

    /// It begins to vanish after that many seconds.
    void Set(float time);

    void Bind(Binder& bind) override;

private:
    Tween _life;
};

/// A gate that looks open or shut.
class Warp : public Component
{
public:
    int id = 0;
    Ref<Node> warpOn;
    Ref<Node> warpOff;

    void Set(bool on);

    void Bind(Binder& bind) override;
};

/// Tells whoever steps on it how much it hurts.
class Trap : public Component
{
public:
    int damage = 1;

    void Bind(Binder& bind) override;
};

} // namespace ox
