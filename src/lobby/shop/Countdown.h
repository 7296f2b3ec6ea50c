#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace ox
{

/// The two largest units of a time that is left: "1h 0m", "59m 30s", and with `countsDays` also "2d 3h". It stops at
/// zero.
std::string DurationText(TimeSpan left, bool countsDays = false);

} // namespace ox
