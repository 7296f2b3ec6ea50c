#pragma once

namespace ox
{

/// Makes the components of the board known to scene files.
void RegisterBoardComponents();

} // namespace ox
