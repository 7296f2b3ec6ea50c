#include "lobby/shop/Countdown.h"

#include "engine/core/Format.h"
#include "foundations/common/text/Localizer.h"

#include <algorithm>

namespace ox
{

std::string DurationText(TimeSpan left)
{
    constexpr const char* TwoUnits = "{0}{1} {2}{3}";
    left = std::max(left, TimeSpan());
    if (left.days() > 0)
        return Format(TwoUnits, left.days(), L("Day"), left.hours(), L("Hour"));
    if (left.hours() > 0)
        return Format(TwoUnits, left.hours(), L("Hour"), left.minutes(), L("Minute"));
    return Format(TwoUnits, left.minutes(), L("Minute"), left.seconds(), L("Second"));
}

} // namespace ox
