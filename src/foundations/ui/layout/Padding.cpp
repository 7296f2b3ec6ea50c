/*
 * Places a node beside its target, with an offset of the target's size plus the gap.
 */
#include "foundations/ui/layout/Padding.h"

#include "engine/scene/Binder.h"

namespace ox
{

void Padding::Reload()
{
    if (!target)
        return;

    // For a target at x 100, 50 wide, with a gap of 10, x is 160, or 40 in reverse.
    const Vec2 beside = target->anchoredPosition + (target->sizeDelta + padding) * (reverse ? -1.0f : 1.0f);
    if (xPadding)
        node().anchoredPosition.x = beside.x;
    if (yPadding)
        node().anchoredPosition.y = beside.y;
}

void Padding::Bind(Binder& bind)
{
    bind.Field("target", target);
    bind.Field("padding", padding);
    bind.Field("xPadding", xPadding);
    bind.Field("yPadding", yPadding);
    bind.Field("reverse", reverse);
}

} // namespace ox
