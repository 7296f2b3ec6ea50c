/*
 * Drives the looks of a fading ground patch and a two-state gate, and carries the damage value of
 * a trap.
 */
#include "battle/board/isometric/Props.h"

#include "engine/animation/Tweens.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Binder.h"

namespace ox
{

void SlowArea::Set(float time)
{
    constexpr float ShownAlpha = 0.8f;
    constexpr float FadeInSeconds = 0.2f;
    constexpr float FadeOutSeconds = 0.3f;

    node().name = "SlowArea";
    SetActive(true);
    spriteRenderer->color.a = 0;
    // The earlier sequence must go first, or its fade and its `Destroy` would still run against
    // the new one.
    _life.Kill();
    _life = Sequence(this)
                .Append(Tweens::Fade(*spriteRenderer, ShownAlpha, FadeInSeconds))
                .Insert(time, Tweens::Fade(*spriteRenderer, 0, FadeOutSeconds))
                .OnComplete(this, [this] { node().Destroy(); });
}

void SlowArea::Bind(Binder& bind)
{
    bind.Field("spriteRenderer", spriteRenderer);
}

void Warp::Set(bool on)
{
    warpOn->SetActive(on);
    warpOff->SetActive(!on);
}

void Warp::Bind(Binder& bind)
{
    bind.Field("id", id);
    bind.Field("warpOn", warpOn);
    bind.Field("warpOff", warpOff);
}

void Trap::Bind(Binder& bind)
{
    bind.Field("damage", damage);
}

} // namespace ox
