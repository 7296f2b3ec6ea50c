/*
 * Disables a scroll view on press and enables it again on release, with `_locked` remembering that
 * this component did it.
 */
#include "foundations/ui/scrolling/ScrollLocker.h"

#include "engine/scene/Binder.h"

#include <utility>

namespace ox
{

void ScrollLocker::OnPointerDown(const PointerEvent&)
{
    // A view that was already disabled is not locked, so the release leaves it disabled.
    if (!target || !target->enabled())
        return;
    target->SetEnabled(false);
    _locked = true;
}

void ScrollLocker::OnPointerUp(const PointerEvent&)
{
    if (std::exchange(_locked, false) && target)
        target->SetEnabled(true);
}

void ScrollLocker::Bind(Binder& bind)
{
    bind.Field("target", target);
}

} // namespace ox
