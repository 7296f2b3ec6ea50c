#pragma once

#include "foundations/ui/displays/Gauge.h"

namespace ox
{

/// Has the gauge read "3/20", and tells the switch on its direct fill whether it is full.
void ShowCount(Gauge& gauge, int value, int maxValue, bool force);

} // namespace ox
