/*
 * Flashes sprites by fading silhouettes laid over them. `Init` makes the overlays, hidden, and has
 * to run before a flash can be seen. Both public flashes go through `Flash`, which shows the
 * overlays and leaves one tween to change their alpha and hide them at the end.
 */
#include "foundations/ui/sprites/SpriteFlash.h"

#include "engine/scene/Binder.h"
#include "foundations/ui/sprites/Silhouette.h"

namespace ox
{

namespace
{

constexpr float JustInFront = -0.01f;

} // namespace

void SpriteFlash::Init(const std::vector<Ref<SpriteRenderer>>& parts)
{
    // An overlay is a child of its part's node and may have gone with it.
    for (const Ref<SpriteRenderer>& overlay : _overlays)
        if (overlay)
            overlay->node().Destroy();
    _overlays.clear();

    for (const Ref<SpriteRenderer>& part : parts)
    {
        SpriteRenderer& overlay = MakeSilhouette(*part, "SpriteFlash", JustInFront);
        // Drawn after its part as well as nearer.
        overlay.sortingOrder += 1;
        overlay.SetActive(false);
        _overlays.push_back(&overlay);
    }
    UpdateSprite();
}

void SpriteFlash::FlashTween(Color color, float seconds, float delay, Callback<> onComplete)
{
    Flash(color, 1, seconds, delay, std::move(onComplete));
}

void SpriteFlash::FlashTweenReverse(Color color, float seconds, float delay, Callback<> onComplete)
{
    Flash(color, 0, seconds, delay, std::move(onComplete));
}

void SpriteFlash::UpdateSprite()
{
    std::erase(_overlays, nullptr);
    for (const Ref<SpriteRenderer>& overlay : _overlays)
    {
        overlay->flashColor = flashColor;
        overlay->flashAmount = amount;
    }
}

void SpriteFlash::Flash(Color color, float fromAlpha, float seconds, float delay, Callback<> onComplete)
{
    flashColor = color;
    amount = 1;
    UpdateSprite();
    // The starting alpha holds during the delay: full for `FlashTween`, invisible for the reverse.
    ShowOverlays(true, fromAlpha);

    const auto start = [fromAlpha] { return fromAlpha; };
    const auto fade = [this](float alpha) { ShowOverlays(true, alpha); };
    // An earlier fade would go on writing to the same overlays.
    _tweener.Kill();
    // The goal is the opposite end: from 1 to 0, or from 0 to 1.
    _tweener = Tween::To(this, start, fade, 1 - fromAlpha, seconds).SetDelay(delay);
    _tweener.OnComplete(this, [this, onComplete] {
        // Hiding comes first, so that a flash started by `onComplete` stays visible.
        ShowOverlays(false, 0);
        onComplete();
    });
}

void SpriteFlash::ShowOverlays(bool shown, float alpha)
{
    std::erase(_overlays, nullptr);
    for (const Ref<SpriteRenderer>& overlay : _overlays)
    {
        overlay->SetActive(shown);
        overlay->color.a = alpha;
    }
}

void SpriteFlash::Bind(Binder& bind)
{
    bind.Field("flashColor", flashColor);
    bind.Field("amount", amount);
}

} // namespace ox
