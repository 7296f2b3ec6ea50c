/*
 * Words a time span in the present language, trying days, hours and minutes in turn and stopping
 * at the first that reaches one.
 */
#include "engine/core/Format.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/common/text/TextFormats.h"

namespace ox::Utility
{
namespace
{

std::string Amount(int count, std::string_view unitKey)
{
    return ToString(count) + L(unitKey);
}

std::string HoursAndMinutes(TimeSpan span)
{
    return Amount(span.hours(), "Hour") + " " + Amount(span.minutes(), "Minute");
}

} // namespace

std::string ToPrettyFormat(TimeSpan span)
{
    // Smaller units are dropped here: 26 hours count as one day.
    if (span.days() >= 1)
        return Amount(span.days(), "Day") + L("Before");
    if (span.hours() >= 1)
        return HoursAndMinutes(span) + L("Before");
    if (span.minutes() >= 1)
        return Amount(span.minutes(), "Minute") + L("Before");
    return L("Now");
}

std::string ToPrettyFormat2(TimeSpan span)
{
    // Zero hours are written out too, and the text ends in a space.
    return HoursAndMinutes(span) + " ";
}

} // namespace ox::Utility
