/*
 * Moves a content node within a view by drag, wheel, scrollbar and inertia. The handlers set the
 * content's anchored position directly; once a frame, LateUpdate takes the velocity from a drag or
 * lets the content coast and spring back, then updates the scrollbars and tells the listeners.
 * Travel gives the range of allowed positions, and Overshoot measures how far a position lies
 * outside it. A scrollbar writes its position to the view, which places the handle again through
 * Show.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace ox
{
namespace
{

// In canvas units.
constexpr float ShortestHandle = 48;
/// Nearer than this, the content has arrived.
constexpr float SettleDistance = 0.1f;
// Between this and SettleDistance the content jumps the last bit to its end. Below it the content
// is left alone, so that float noise does not count as a move.
constexpr float RoundingError = 0.01f;
/// Canvas units a second, below which coasting ends.
constexpr float RestSpeed = 8;

// Rates of exponential decay, per second.
constexpr float Friction = 2.5f;
constexpr float FrictionBeyondEnd = 30;
constexpr float SpringRate = 14;
constexpr float VelocityMemory = 24;

/// How much of the pointer's way the content follows at first, when pulled beyond its end.
constexpr float RubberGive = 0.55f;

// The share of a value that is left after `seconds`. Two steps of half the time leave the same as
// one whole step, whatever the frame rate: at SpringRate and 1/60 s, 0.79 remains.
float Decay(float rate, float seconds)
{
    return std::exp(-rate * seconds);
}

/// How far the content goes when pulled beyond its end: ever less, and never out of view.
float Stretch(float pull, float viewSize)
{
    // In a view of 400, a pull of 100 gives 55 / (1 + 55 / 400), about 48, and a huge pull nears
    // 400. The floor of 1 keeps an empty view from dividing by zero.
    return pull * RubberGive / (1 + std::abs(pull) * RubberGive / std::max(viewSize, 1.0f));
}

} // namespace

void Scrollbar::OnPointerDown(const PointerEvent& event)
{
    const float length = handleRect->anchorMax[_axis] - handleRect->anchorMin[_axis];
    _grip = TrackPosition(event.position) - handleRect->anchorMin[_axis];
    if (_grip >= 0 && _grip <= length)
        return;
    // A press beside the handle grips it by its middle and brings it there at once.
    _grip = length / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event)
{
    if (!_view)
        return;
    const float length = handleRect->anchorMax[_axis] - handleRect->anchorMin[_axis];
    Vec2 position = _view->normalizedPosition();
    // The handle's lower end has only 1 - length to move in: with length 0.2, the pointer at 0.7
    // and a grip of 0.1, the position is 0.6 / 0.8 = 0.75.
    position[_axis] = InverseLerp(0, 1 - length, TrackPosition(event.position) - _grip);
    _view->SetNormalizedPosition(position);
}

void Scrollbar::Bind(Binder& bind)
{
    bind.Field("handleRect", handleRect);
}

void Scrollbar::Show(ScrollRect& view, int axis, float share)
{
    _view = &view;
    _axis = axis;
    SetActive(share < 1);

    // On a track of 400, a share of 0.05 gives way to 48 / 400 = 0.12. A track shorter than
    // ShortestHandle is filled whole.
    const float length = Clamp01(std::max(share, ShortestHandle / handleRect->parent()->size()[axis]));
    handleRect->anchorMin[axis] = view.normalizedPosition()[axis] * (1 - length);
    handleRect->anchorMax[axis] = handleRect->anchorMin[axis] + length;
    handleRect->sizeDelta[axis] = handleRect->anchoredPosition[axis] = 0;
}

float Scrollbar::TrackPosition(Vec2 screenPoint) const
{
    const Node& track = *handleRect->parent();
    const Rect span = track.rect();
    return InverseLerp(span.min[_axis], span.max[_axis], Pointer::ToLocal(track, screenPoint)[_axis]);
}

Vec2 ScrollRect::normalizedPosition() const
{
    const Rect travel = Travel();
    const Vec2 position = content->anchoredPosition;
    // Content that fits stands at its top left.
    return {InverseLerp(travel.max.x, travel.min.x, position.x),
            1 - InverseLerp(travel.min.y, travel.max.y, position.y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position)
{
    // Travel is measured from the content's size, so the layout has to be up to date first.
    Layout::Rebuild(*content);
    const Rect travel = Travel();
    for (const int axis : {0, 1})
        if (Scrolls(axis))
            content->anchoredPosition[axis] = Lerp(travel.max[axis], travel.min[axis], position[axis]);
    StopMovement();
}

void ScrollRect::StopMovement()
{
    _velocity = Vec2(0);
}

void ScrollRect::OnDragPossible(const PointerEvent&)
{
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent&)
{
    _dragging = true;
    _dragStart = content->anchoredPosition;
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    // OnDisable ends a drag; moves that still arrive must not go on with it before a new
    // OnBeginDrag.
    if (!_dragging)
        return;
    const Vec2 way = Pointer::ToLocal(view(), event.position) - Pointer::ToLocal(view(), event.pressPosition);
    const Vec2 wanted = _dragStart + way;
    const Vec2 pull = Overshoot(wanted);
    for (const int axis : {0, 1})
    {
        const float stretch = elastic ? Stretch(pull[axis], view().size()[axis]) : 0;
        if (Scrolls(axis))
            content->anchoredPosition[axis] = wanted[axis] - pull[axis] + stretch;
    }
}

void ScrollRect::OnEndDrag(const PointerEvent&)
{
    _dragging = false;
    // Without this, LateUpdate would take the drag's last step for a move by other code and stop
    // the inertia.
    _lastPosition = content->anchoredPosition;
    if (!inertia)
        StopMovement();
}

void ScrollRect::OnScroll(const PointerEvent& event)
{
    if (!vertical || _dragging)
        return;
    const Vec2 wanted = content->anchoredPosition - Vec2(0, event.delta.y * WheelStep);
    content->anchoredPosition = wanted - Overshoot(wanted);
}

void ScrollRect::Bind(Binder& bind)
{
    bind.Field("content", content);
    bind.Optional("viewport", viewport);
    bind.Field("horizontal", horizontal);
    bind.Field("vertical", vertical);
    bind.Field("inertia", inertia);
    bind.Field("elastic", elastic);
    bind.Optional("horizontalScrollbar", horizontalScrollbar);
    bind.Optional("verticalScrollbar", verticalScrollbar);
}

void ScrollRect::LateUpdate()
{
    const float seconds = Time::realDeltaTime();
    if (!content || seconds <= 0)
        return;

    const Vec2 moved = content->anchoredPosition - _lastPosition;
    // Blends the newest speed into the old one, so that a single uneven frame does not decide the
    // throw: at 1/60 s the newest counts for a third.
    if (_dragging)
        _velocity += (moved / seconds - _velocity) * (1 - Decay(VelocityMemory, seconds));
    else
    {
        // Code that moves the content, as a pager does, takes over from the inertia.
        if (moved != Vec2(0))
            StopMovement();
        Coast(seconds);
    }

    ShowScrollbars();
    // Stored before the listeners run, so that content they move is noticed as moved in the next
    // frame.
    _lastPosition = content->anchoredPosition;
    if (_reportedPosition != _lastPosition)
    {
        _reportedPosition = _lastPosition;
        onValueChanged.Emit();
    }
}

void ScrollRect::OnDisable()
{
    _dragging = false;
    StopMovement();
}

Rect ScrollRect::Travel() const
{
    // By way of the nodes between, not of the world: a window that opens from scale 0 has no way back from there.
    Affine toView;
    for (const Node* step = content.Get(); step != &view() && step->parent(); step = step->parent())
        toView = step->TransformIn(step->parent()->rect()) * toView;

    const Rect window = view().rect();
    const Rect own = content->rect();
    // With a window from 0 to 400, content edges at -600 and 400 and a position of 0, lowest is 0
    // + 400 - 400 = 0 and highest is 0 + 0 + 600 = 600.
    const Vec2 lowest = content->anchoredPosition + window.max - toView.Point(own.max);
    const Vec2 highest = content->anchoredPosition + window.min - toView.Point(own.min);

    Rect travel{lowest, highest};
    // Content smaller than the view rests where its pivot says.
    for (const int axis : {0, 1})
        if (lowest[axis] > highest[axis])
            travel.min[axis] = travel.max[axis] = Lerp(highest[axis], lowest[axis], content->pivot[axis]);
    return travel;
}

Vec2 ScrollRect::Overshoot(Vec2 position) const
{
    const Rect travel = Travel();
    Vec2 overshoot(0);
    for (const int axis : {0, 1})
        if (Scrolls(axis))
            overshoot[axis] = position[axis] - Clamp(position[axis], travel.min[axis], travel.max[axis]);
    return overshoot;
}

void ScrollRect::Coast(float seconds)
{
    Vec2& position = content->anchoredPosition;
    position += _velocity * seconds;
    // Rows added in this frame may be about to make room.
    if (Length(Overshoot(position)) > SettleDistance)
        Layout::Rebuild(*content);

    const Vec2 overshoot = Overshoot(position);
    for (const int axis : {0, 1})
    {
        const float distance = std::abs(overshoot[axis]);
        _velocity[axis] *= Decay(distance > 0 ? FrictionBeyondEnd : Friction, seconds);
        if (std::abs(_velocity[axis]) < RestSpeed)
            _velocity[axis] = 0;

        const bool springs = elastic && distance > SettleDistance;
        // Without a spring, or within SettleDistance, the whole overshoot goes in one step.
        if (distance > RoundingError)
            position[axis] -= overshoot[axis] * (springs ? 1 - Decay(SpringRate, seconds) : 1);
    }
}

void ScrollRect::ShowScrollbars()
{
    for (const int axis : {0, 1})
    {
        if (const Ref<Scrollbar>& bar = axis == 0 ? horizontalScrollbar : verticalScrollbar)
        {
            const float shown = view().size()[axis];
            const float hidden = Travel().size()[axis];
            // A view of 400 with 600 hidden has a share of 0.4. A share of 1 makes the bar hide.
            bar->Show(*this, axis, hidden > SettleDistance ? shown / (shown + hidden) : 1);
        }
    }
}

} // namespace ox
