/*
 * Gives the gauge its "count/limit" format before setting the value, then switches the conditional
 * on the direct fill, if there is one; a value above the maximum also counts as full.
 */
#include "lobby/bars/Gauges.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "foundations/ui/displays/Conditional.h"

namespace ox
{

void ShowCount(Gauge& gauge, int value, int maxValue, bool force)
{
    gauge.SetTextFormatFunc([](int count, int outOf) { return Format("{0}/{1}", count, outOf); });
    gauge.Set(value, maxValue, force);
    if (auto* fullSwitch = gauge.directGauge->node().Get<ConditionalBase>())
        fullSwitch->SetValue(value >= maxValue);
}

} // namespace ox
