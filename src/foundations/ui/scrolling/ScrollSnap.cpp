/*
 * Makes a horizontal strip come to rest on whole pages. During a drag, Update reports the nearest
 * page; the end of the drag picks a page, reports it and sets it as the goal, and Update then
 * eases the content there. SetIndex reaches the same easing after a short delay, without a report.
 */
#include "foundations/ui/scrolling/ScrollSnap.h"

#include "engine/animation/Tween.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace ox
{

namespace
{

constexpr float SetIndexDelaySeconds = 0.1f;
/// The share of the remaining way that a second would cover at the present pace.
constexpr float EasingRate = 10;
constexpr float ArrivalDistance = 0.1f;

} // namespace

void ScrollSnap::Reload()
{
    // One view's width plus a step for each further page: a view of 600, steps of 500 and three
    // pages make 1600.
    if (content->childCount() > 0)
        content->sizeDelta.x = rectTransform().size().x + snapWidth * (content->childCount() - 1);
}

void ScrollSnap::SetIndex(int index)
{
    // The index is not limited on this way, so it must be that of an existing page.
    Tween::Delay(this, SetIndexDelaySeconds, [this, index] { MoveTo(index); });
}

void ScrollSnap::OnBeginDrag(const PointerEvent&)
{
    _dragging = true;
}

void ScrollSnap::OnEndDrag(const PointerEvent&)
{
    _dragging = false;
    if (snapWidth == 0)
        return;

    const float pages = PositionInPages();
    // The snapping point adds to the move away from the current page. At 0.3, a drag from page 1
    // to 1.25 counts as 1.55 and goes to page 2, while 1.15 counts as 1.45 and returns.
    const int page = NearestPage(pages > _index ? pages + snappingPoint : pages - snappingPoint);
    _callback(page);
    MoveTo(page);
}

void ScrollSnap::Update()
{
    // PositionInPages divides by this width.
    if (snapWidth == 0)
        return;
    if (_dragging)
        _scrollCallback(NearestPage(PositionInPages()));
    else if (_moving)
        EaseTowardsPage();
}

float ScrollSnap::PositionInPages() const
{
    // The content moves left as the pages advance: x at -750 with steps of 500 is 1.5 pages.
    return -content->anchoredPosition.x / snapWidth;
}

int ScrollSnap::NearestPage(float pages) const
{
    // The lower limit comes last, so that an empty strip gives 0 and not -1.
    return std::max(std::min(RoundToInt(pages), content->childCount() - 1), 0);
}

void ScrollSnap::MoveTo(int page)
{
    _index = page;
    _moving = true;
}

void ScrollSnap::EaseTowardsPage()
{
    // The view's own inertia would carry the strip off the page again.
    if (auto* view = node().Get<ScrollRect>())
        view->StopMovement();

    const float goal = -static_cast<float>(snapWidth) * _index;
    float& x = content->anchoredPosition.x;
    // At 0.02 seconds a frame this covers a fifth of the remaining way.
    x = Lerp(x, goal, Time::deltaTime() * EasingRate);
    if (std::fabs(x - goal) < ArrivalDistance)
    {
        // Easing only comes closer and closer, so the last bit is set exactly.
        x = goal;
        _moving = false;
    }
}

void ScrollSnap::Bind(Binder& bind)
{
    RectWidget::Bind(bind);
    bind.Field("content", content);
    bind.Field("snapWidth", snapWidth);
    bind.Field("snappingPoint", snappingPoint);
}

} // namespace ox
