#pragma once

#include "engine/core/JsonFields.h"
#include "engine/core/Math.h"

#include <vector>

namespace ox::Utility
{

/// One unit of a saved development test field.
struct TestData
{
    /// The unit's record; -1 when it has none.
    int id = 0;
    int level = 0;
    int boss = 0;
    Vec2 pos{0};
    /// The ids of the items it carries.
    std::vector<int> equips;

    OX_JSON_FIELDS(id, level, boss, pos, equips)
};

} // namespace ox::Utility
