#pragma once

#include <string>
#include <vector>

namespace ox::playtest
{

/// What is wrong with the look of each open window: a visible piece that reaches past the screen or out of the
/// window's frame, and a close button that stands off the top right corner of what the window shows. Empty when each
/// holds together.
std::vector<std::string> WindowFaults();

} // namespace ox::playtest
