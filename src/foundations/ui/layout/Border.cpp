/*
 * Sizes a node from its target: the target's size plus the border on the axes that follow, then
 * the limits. LateUpdate repeats this each frame while `update` is set; otherwise Reload has to be
 * called after a change.
 */
#include "foundations/ui/layout/Border.h"

#include "engine/scene/Binder.h"

#include <algorithm>

namespace ox
{

void Border::Reload(bool forceReloadChildren)
{
    if (!target)
        return;

    // The target may itself be sized by one of these, and its size is read below. They reload
    // without the flag, so none of them goes through its children again.
    if (forceReloadChildren)
        for (Border* other : node().GetAllInChildren<Border>())
            if (other != this)
                other->Reload();

    const Vec2 framed = target->sizeDelta + border;
    Vec2& size = node().sizeDelta;
    // An axis that does not follow keeps its size but is still subject to the limits.
    size = Limited({xBorder ? framed.x : size.x, yBorder ? framed.y : size.y});
}

Vec2 Border::Limited(Vec2 size) const
{
    if (applyMinX)
        size.x = std::max(size.x, minSize.x);
    if (applyMinY)
        size.y = std::max(size.y, minSize.y);
    // Applied last: a size of 50 with minimum 80 and maximum 60 becomes 80, then 60.
    if (applyMaxX)
        size.x = std::min(size.x, maxSize.x);
    if (applyMaxY)
        size.y = std::min(size.y, maxSize.y);
    return size;
}

void Border::LateUpdate()
{
    if (update)
        Reload();
}

void Border::Bind(Binder& bind)
{
    bind.Field("target", target);
    bind.Field("border", border);
    bind.Field("update", update);
    bind.Field("xBorder", xBorder);
    bind.Field("yBorder", yBorder);
    bind.Field("applyMinX", applyMinX);
    bind.Field("applyMinY", applyMinY);
    bind.Field("minSize", minSize);
    bind.Field("applyMaxX", applyMaxX);
    bind.Field("applyMaxY", applyMaxY);
    bind.Field("maxSize", maxSize);
}

} // namespace ox
