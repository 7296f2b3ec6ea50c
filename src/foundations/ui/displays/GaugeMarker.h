#pragma once

#include "engine/graphics/Image.h"
#include "engine/scene/Prefab.h"
#include "foundations/ui/layout/RectWidget.h"

#include <vector>

namespace ox
{

class GridLayoutGroup;

/// The tick marks of a gauge, one for every 100 points. Its rectangle is the strip that they span.
class GaugeMarker : public RectWidget
{
public:
    Ref<Image> gauge;
    /// Lays the marks out from the left, in one row.
    Ref<GridLayoutGroup> gridLayoutGroup;
    /// An image. Its copies are the marks.
    Prefab marker;
    std::vector<Ref<Image>> markers;

    /// Shows the marks that the value and the shield reach.
    void Set(int value, int shieldValue, int maxValue);

    void Bind(Binder& bind) override;

protected:
    void Awake() override;

private:
    void LayOut(int range);
};

} // namespace ox
