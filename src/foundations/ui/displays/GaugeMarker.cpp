#include "foundations/ui/displays/GaugeMarker.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace ox
{

namespace
{

constexpr int PointsPerMark = 100;
/// A larger maximum is marked as though it were this one.
constexpr int LargestMarkedRange = 4000;
/// Above this maximum the marks stay as they are.
constexpr int LargestMaxValue = 10000;

} // namespace

void GaugeMarker::Awake()
{
    marker.HideOriginal();
}

void GaugeMarker::Set(int value, int shieldValue, int maxValue)
{
    if (maxValue > LargestMaxValue)
        return;

    const int range = std::clamp(maxValue, 0, LargestMarkedRange);
    LayOut(range);

    // The first mark is never shown. A gauge filled to a whole hundred hides the list's last mark, which is the one at
    // the end of the range until a larger range has grown the list.
    const int total = value + shieldValue;
    const bool hidesLast = total % PointsPerMark == 0 && total == range;
    const int last = static_cast<int>(std::ssize(markers)) - 1;
    for (int mark = 0; mark <= last; ++mark)
    {
        const bool isOnTheFrame = mark == 0 || (mark == last && hidesLast);
        markers[mark]->color.a = mark <= total / PointsPerMark && !isOnTheFrame ? 1 : 0;
    }
}

void GaugeMarker::LayOut(int range)
{
    const int steps = range / PointsPerMark;
    while (std::ssize(markers) <= steps)
        markers.push_back(&marker.InstantiateActive(&gridLayoutGroup->node()).GetOrAdd<Image>());
    gridLayoutGroup->columns = static_cast<int>(markers.size());
    if (steps == 0)
        return;

    const float span = rectTransform().size().x * steps * PointsPerMark / range;
    gridLayoutGroup->spacing = {(span - gridLayoutGroup->cellSize.x * (steps + 1)) / steps, 0};
}

void GaugeMarker::Bind(Binder& bind)
{
    RectWidget::Bind(bind);
    bind.Optional("gauge", gauge);
    bind.Field("gridLayoutGroup", gridLayoutGroup);
    bind.Field("marker", marker);
}

} // namespace ox
