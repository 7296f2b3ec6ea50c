#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace ox
{

/// The two largest units of a time that is left: "2d 3h", "1h 0m", "59m 30s". It stops at zero.
std::string DurationText(TimeSpan left);

} // namespace ox
