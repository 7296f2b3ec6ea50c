#pragma once

#include "engine/graphics/Picture.h"
#include "engine/graphics/Visual.h"

#include <vector>

namespace ox
{

/// Sparks, smoke and trails, <Particles> in files. A pair of numbers is a range from which each particle draws.
/// It sorts like a sprite, and never touches the game's random numbers.
class ParticleSystem : public Visual
{
public:
    Picture sprite;
    int sortingOrder = 0;
    /// Particles at activation, and per second after it.
    int burst = 0;
    float rate = 0;
    Vec2 lifetime{0.5f};
    Vec2 speed{0};
    /// Degrees; 90 is up.
    Vec2 angle{0, 360};
    /// Degrees per second.
    Vec2 spin{0};
    /// The box around the node in which they are born.
    Vec2 area{0};
    Vec2 gravity{0};
    float startScale = 1;
    float endScale = 1;
    float endAlpha = 0;
    /// They stay behind when the node moves.
    bool worldSpace = false;

    void StopEmitting() { _emitting = false; }

    int worldOrder() const override { return sortingOrder; }
    void Paint(Painter& painter, const Rect& rect) const override;
    bool Describe(Appearance& appearance) const override;
    void Bind(Binder& bind) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Particle
    {
        Vec2 position;
        Vec2 velocity;
        float spin;
        float lifetime;
        float age = 0;
    };

    void Emit(int count);

    std::vector<Particle> _particles;
    /// Particles owed, with the fraction that carries over to the next frame.
    float _due = 0;
    bool _emitting = true;
};

} // namespace ox
