#pragma once

#include "engine/animation/Tween.h"
#include "engine/graphics/SpriteRenderer.h"

#include <vector>

namespace ox
{

/// Lays a coloured copy of a sprite over it and fades that.
class SpriteFlash : public Component
{
public:
    Color flashColor;
    /// The strength of the colour, from 0 to 1.
    float amount = 0;

    /// Copies the picture that the target shows now: call it again when that changes.
    void Init(SpriteRenderer& target) { Init({Ref(&target)}); }
    /// For a figure that is made of several sprites.
    void Init(const std::vector<Ref<SpriteRenderer>>& parts);
    /// The copies that `Init` made.
    const std::vector<Ref<SpriteRenderer>>& overlays() const { return _overlays; }

    /// Shows the colour at once and, after `delay`, fades it out.
    void FlashTween(Color color, float seconds, float delay = 0, Callback<> onComplete = {});
    /// Fades the colour in, then takes it away at once.
    void FlashTweenReverse(Color color, float seconds, float delay = 0, Callback<> onComplete = {});
    /// Hands `flashColor` and `amount` to the copies.
    void UpdateSprite();

    void Bind(Binder& bind) override;

private:
    void Flash(Color color, float fromAlpha, float seconds, float delay, Callback<> onComplete);
    void ShowOverlays(bool shown, float alpha);

    std::vector<Ref<SpriteRenderer>> _overlays;
    Tween _tweener;
};

} // namespace ox
