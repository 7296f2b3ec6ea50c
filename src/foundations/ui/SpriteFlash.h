#pragma once

#include "engine/animation/Tween.h"
#include "engine/graphics/SpriteRenderer.h"

namespace ox
{

/// Lays a coloured copy of a sprite over it and fades that.
class SpriteFlash : public Component
{
public:
    Color flashColor;
    /// The strength of the colour, from 0 to 1.
    float amount = 0;
    /// The copy that `Init` made.
    Ref<SpriteRenderer> spriteRenderer;

    /// Copies the picture that the target shows now: call it again when that changes.
    void Init(SpriteRenderer& target);
    /// Shows the colour at once and, after `delay`, fades it out.
    void FlashTween(Color color, float seconds, float delay = 0, Callback<> onComplete = {});
    /// Fades the colour in, then takes it away at once.
    void FlashTweenReverse(Color color, float seconds, float delay = 0, Callback<> onComplete = {});
    /// Hands `flashColor` and `amount` to the copy.
    void UpdateSprite();

    void Bind(Binder& bind) override;

private:
    void Flash(Color color, float fromAlpha, float seconds, float delay, Callback<> onComplete);

    Tween _tweener;
};

} // namespace ox
