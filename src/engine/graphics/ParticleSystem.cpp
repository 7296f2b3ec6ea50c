/*
 * Simulates short-lived particles and draws each one as a turned, scaled and faded copy of a
 * single sprite. OnEnable sets a debt of particles; LateUpdate moves the living ones, pays the
 * whole part of the debt through Emit and removes the expired. Paint works out turn, scale and
 * opacity from age alone. Positions are kept in world or node space by `worldSpace`, which Emit
 * and Paint must read alike.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Appearance.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Binder.h"

namespace ox
{
namespace
{

float Pick(Vec2 range)
{
    return Lerp(range.x, range.y, Random::Visual().Value());
}

Vec2 Heading(float degrees)
{
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

} // namespace

void ParticleSystem::Paint(Painter& painter, const Rect&) const
{
    painter.snap = false;
    const Affine worldToNode = worldSpace ? node().localToWorld().Inverse() : Affine();
    const Rect rect{-sprite.size() * sprite.pivot(), sprite.size() * (1.0f - sprite.pivot())};
    for (const Particle& particle : _particles)
    {
        // Stays below 1 and never divides by 0, because LateUpdate erases a particle once its age
        // reaches its lifetime, even one born with lifetime 0.
        const float progress = particle.age / particle.lifetime;
        // The y axis below is this one turned by a quarter: (0, 2) gives (-2, 0), so the sprite is
        // never skewed.
        const Vec2 xAxis = Heading(particle.spin * particle.age) * Lerp(startScale, endScale, progress);
        painter.Within({xAxis, {-xAxis.y, xAxis.x}, worldToNode.Point(particle.position)})
            .Draw(sprite, rect, color.WithAlpha(color.a * Lerp(1, endAlpha, progress)));
    }
}

bool ParticleSystem::Describe(Appearance& appearance) const
{
    appearance.Add(color, sprite, startScale, endScale, endAlpha, worldSpace, _particles.size());
    if (_particles.empty())
        return true;
    // World particles shift within the node's space when the node moves, so only then does its
    // transform change the picture.
    if (worldSpace)
        appearance.Add(node().localToWorld());
    for (const Particle& particle : _particles)
        appearance.Add(particle.position, particle.spin, particle.lifetime, particle.age);
    return true;
}

void ParticleSystem::Bind(Binder& bind)
{
    Visual::Bind(bind);
    bind.Field("sprite", sprite);
    bind.Field("sortingOrder", sortingOrder);
    bind.Field("burst", burst);
    bind.Field("rate", rate);
    bind.Field("lifetime", lifetime);
    bind.Field("speed", speed);
    bind.Field("angle", angle);
    bind.Field("spin", spin);
    bind.Field("area", area);
    bind.Field("gravity", gravity);
    bind.Field("startScale", startScale);
    bind.Field("endScale", endScale);
    bind.Field("endAlpha", endAlpha);
    bind.Field("worldSpace", worldSpace);
}

void ParticleSystem::OnEnable()
{
    // The burst waits for the frame's end, by when whoever activated the node has put it in its place.
    _particles.clear();
    _due = static_cast<float>(burst);
    _emitting = true;
}

void ParticleSystem::LateUpdate()
{
    const float seconds = Time::deltaTime();
    for (Particle& particle : _particles)
    {
        particle.age += seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    if (_emitting)
        _due += rate * seconds;
    // A rate of 20 at 0.016 seconds a frame owes 0.32, 0.64, 0.96, then 1.28: one is born and 0.28
    // carries over. StopEmitting ends the growth, but what is already owed is still paid.
    if (const int count = ToInt(_due); count > 0)
    {
        _due -= static_cast<float>(count);
        Emit(count);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(int count)
{
    const Affine space = worldSpace ? node().localToWorld() : Affine();
    for (int i = 0; i < count; ++i)
    {
        const Vec2 place = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        const Vec2 heading = Heading(Pick(angle));
        // Direction leaves out the node's position, which must not add to a velocity.
        _particles.push_back({space.Point(place), space.Direction(heading * Pick(speed)), Pick(spin), Pick(lifetime)});
    }
}

} // namespace ox
