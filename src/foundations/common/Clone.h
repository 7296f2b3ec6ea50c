#pragma once

#include "engine/core/JsonRecord.h"

namespace ox::Utility
{

/// A copy of a JSON record that shares nothing with it, not even what its pointers point at.
template <class T>
T Clone(const T& source)
{
    T copy{};
    ReadJsonValue(ToJsonValue(source), copy);
    return copy;
}

} // namespace ox::Utility
