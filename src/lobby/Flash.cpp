/*
 * Stretches an image sideways while flattening and fading it.
 */
#include "lobby/Flash.h"

#include "engine/animation/Tweens.h"
#include "engine/graphics/Image.h"

namespace ox
{

Sequence StreakAway(Image& image)
{
    // The fade runs from 0.2 to 0.35 seconds and so ends together with the second scaling, at 0.1
    // + 0.25.
    return Sequence(image)
        .Append(Tweens::Scale(image.node(), Vec2(1.5f, 0.5f), 0.1f).SetEase(Ease::InExpo))
        .Append(Tweens::Scale(image.node(), Vec2(2, 0), 0.25f).SetEase(Ease::OutExpo))
        .Insert(0.2f, Tweens::Fade(image, 0, 0.15f));
}

} // namespace ox
