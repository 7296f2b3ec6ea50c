/*
 * Fades canvas groups in and out, first killing the tweens a group still has, so that opposite
 * fades never compete.
 */
#include "foundations/ui/windows/Fading.h"

#include "engine/animation/Tweens.h"

namespace ox::Fading
{

Tween In(CanvasGroup& group, float seconds)
{
    Tween::KillAll(group);
    group.alpha = 0;
    group.SetActive(true);
    return Tweens::Fade(group, 1, seconds);
}

Tween Out(CanvasGroup& group, float seconds, Callback<> then)
{
    Tween::KillAll(group);
    if (!group.IsActive())
    {
        // Nothing is left to fade, so `then` runs before `Out` returns, and the returned tween is
        // empty.
        then();
        return {};
    }
    return Tweens::Fade(group, 0, seconds).OnComplete(group, [&group, then] {
        group.SetActive(false);
        then();
    });
}

void Show(CanvasGroup& group, bool shown)
{
    if (shown)
        In(group);
    else
        Out(group);
}

} // namespace ox::Fading
