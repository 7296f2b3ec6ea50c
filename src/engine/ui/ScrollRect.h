#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace ox
{

/// Shows where a scroll view stands, and moves it when dragged.
class Scrollbar : public Component, public IDragHandler
{
public:
    Ref<Node> handleRect;

    void Bind(Binder& bind) override;
};

/// Moves `content` within the viewport by drag and wheel, with inertia and elastic ends. A <Mask> does the clipping.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler
{
public:
    Ref<Node> content;
    /// Its own node when null.
    Ref<Node> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Off: the content stops at its ends.
    bool elastic = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    /// Whenever the content has moved, whoever moved it.
    Signal<> onValueChanged;

    /// (0, 0) shows the content's lower-left end, (1, 1) its upper-right.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void Bind(Binder& bind) override;
};

} // namespace ox
