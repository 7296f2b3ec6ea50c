#pragma once

#include <chrono>

namespace ox
{

/// Makes ready, in the time that frames leave over, what the scene does not show yet: its hidden windows and what lies
/// beyond the view, so that each shows within a frame the first time. Texts are laid out here; pictures and texts are
/// rasterised by the workers and kept in the bitmap cache, scenery only roughly, as out of sight. One node at a time.
namespace Foresight
{

/// To be called once a frame is shown, with how long it took.
void Step(std::chrono::steady_clock::duration frameTime);

} // namespace Foresight

} // namespace ox
