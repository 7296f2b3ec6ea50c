#include "lobby/shop/Countdown.h"

#include "engine/core/Format.h"
#include "foundations/common/text/Localizer.h"

#include <algorithm>

namespace ox
{

std::string DurationText(TimeSpan left, bool countsDays)
{
    constexpr const char* TwoUnits = "{0}{1} {2}{3}";
    constexpr std::int64_t MillisecondsPerHour = 3'600'000;
    left = std::max(left, TimeSpan());
    if (countsDays && left.days() > 0)
        return Format(TwoUnits, left.days(), L("Day"), left.hours(), L("Hour"));
    // Without days, a day or more reads in whole hours, so that a clock set back by a day does not lose it.
    if (const std::int64_t hours = left.milliseconds / MillisecondsPerHour; hours > 0)
        return Format(TwoUnits, hours, L("Hour"), left.minutes(), L("Minute"));
    return Format(TwoUnits, left.minutes(), L("Minute"), left.seconds(), L("Second"));
}

} // namespace ox
