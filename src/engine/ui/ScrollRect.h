#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace ox
{

class ScrollRect;

/// Shows where a scroll view stands, and moves it when dragged. It hides while everything fits.
class Scrollbar : public Component, public IPressHandler, public IDragHandler
{
public:
    Ref<Node> handleRect;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Bind(Binder& bind) override;

private:
    friend class ScrollRect;

    /// `share` is how much of the content is in view.
    void Show(ScrollRect& view, int axis, float share);
    /// From 0 to 1 along the handle's parent.
    float TrackPosition(Vec2 screenPoint) const;

    Ref<ScrollRect> _view;
    int _axis = 0;
    /// Where the pointer holds the handle, from its lower end, as a share of the track.
    float _grip = 0;
};

/// Moves `content` within the viewport by drag and wheel, with inertia and elastic ends. A <Mask> does the clipping.
/// The wheel moves it only vertically, and so leaves pagers alone.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler
{
public:
    /// Canvas units a notch.
    static constexpr float WheelStep = 90;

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

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void Bind(Binder& bind) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Node& view() const { return viewport ? *viewport : node(); }
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The anchored positions at which the content fills the view.
    Rect Travel() const;
    /// How far `position` lies beyond the travel, on the axes that scroll.
    Vec2 Overshoot(Vec2 position) const;
    void Coast(float seconds);
    void ShowScrollbars();

    bool _dragging = false;
    Vec2 _dragStart{0};
    /// Canvas units a second.
    Vec2 _velocity{0};
    /// Where this view last left the content, and where its listeners last heard of it.
    Vec2 _lastPosition{0};
    Vec2 _reportedPosition{0};
};

} // namespace ox
