#pragma once

namespace ox
{

/// Makes the lobby's service windows and the tutorials known to scene files.
void RegisterServicesComponents();

} // namespace ox
