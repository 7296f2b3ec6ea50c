#pragma once

#include "engine/scene/Component.h"

namespace ox
{

/// Removes an effect.
class DestroySelf : public Component
{
public:
    /// Destroys the parent, and its own node with it.
    bool withParent = false;
    /// Its particles stay behind to play out.
    bool hasParticle = false;

    void Bye();

    void Bind(Binder& bind) override;
};

/// Lets the particles on and below its node die away, then destroys the node.
class ParticleDestroy : public Component
{
public:
    void Bye();

    /// Moves every active particle system on and below `node` to the top of the scene, where it dies away.
    static void Release(Node& node);
};

} // namespace ox
