#pragma once

#include "engine/core/JsonFields.h"

#include <vector>

namespace ox
{

/// A list as the preferences keep it: {"list": [...]}.
template <class T>
struct SerializedList
{
    std::vector<T> list;

    const std::vector<T>& ToList() const { return list; }

    OX_JSON_FIELDS(list)
};

} // namespace ox
