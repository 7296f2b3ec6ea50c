/*
 * Builds a range from child elements that share a name prefix, so one record can hold several
 * ranges under different prefixes.
 */
#include "foundations/data/RangeInfo.h"

#include "foundations/data/XmlFields.h"

namespace ox
{

using namespace Utility;

RangeInfo RangeInfo::Parse(XmlElement element, const std::string& prefix, int absentSize, XmlElement inherit)
{
    // `fromSelf` is not read here and stays false until somebody sets it.
    return {.type = GetChildEnum(element, prefix + "Type", RangeType::None, inherit),
            .strategy = GetChildEnum(element, prefix + "Strategy", Strategy::Near, inherit),
            .x = GetChildInt(element, prefix + "X", absentSize, inherit),
            .y = GetChildInt(element, prefix + "Y", absentSize, inherit),
            .sum = GetChildInt(element, prefix + "Sum", absentSize, inherit)};
}

} // namespace ox
