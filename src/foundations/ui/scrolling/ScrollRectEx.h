#pragma once

#include "engine/ui/ScrollRect.h"

namespace ox
{

/// A scroll view that hands a drag across its axis to the handlers above it, as a list within a pager must.
class ScrollRectEx : public ScrollRect
{
public:
    /// Called after each begin and end of a drag, whichever way it went.
    Callback<const PointerEvent&> onBeginDrag;
    Callback<const PointerEvent&> onEndDrag;

    /// The drag in progress goes to the handlers above.
    bool routeToParent() const { return _routeToParent; }

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void SendToParent(void (IDragHandler::*handle)(const PointerEvent&), const PointerEvent& event) const;

    bool _routeToParent = false;
};

} // namespace ox
