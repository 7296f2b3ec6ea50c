/*
 * Takes an effect out of the scene, at once or after its particles have faded. `DestroySelf::Bye`
 * can first hand the particles to `ParticleDestroy`, which detaches each system and destroys it
 * after a delay.
 */
#include "foundations/ui/DestroySelf.h"

#include "engine/animation/Tween.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Binder.h"

#include <algorithm>

namespace ox
{

namespace
{

constexpr float ShortestFadeOutSeconds = 1;

} // namespace

void DestroySelf::Bye()
{
    Node& doomed = withParent && node().parent() ? *node().parent() : node();
    // Has to come before the destruction, which would take particles still below the node along.
    if (hasParticle)
        ParticleDestroy::Release(node());
    doomed.Destroy();
}

void DestroySelf::Bind(Binder& bind)
{
    bind.Field("withParent", withParent);
    bind.Field("hasParticle", hasParticle);
    bind.Handler("Bye", &DestroySelf::Bye);
}

void ParticleDestroy::Bye()
{
    float seconds = ShortestFadeOutSeconds;
    for (ParticleSystem* particles : node().GetAllInChildren<ParticleSystem>())
    {
        particles->StopEmitting();
        // Upper lifetimes of 0.4 and 2.5 give a wait of 2.5 seconds.
        seconds = std::max(seconds, particles->lifetime.y);
    }
    Tween::Delay(this, seconds, [this] { node().Destroy(); });
}

void ParticleDestroy::Release(Node& node)
{
    for (ParticleSystem* particles : node.GetAllInChildren<ParticleSystem>())
    {
        particles->node().SetParent(nullptr);
        particles->node().GetOrAdd<ParticleDestroy>().Bye();
    }
}

} // namespace ox
