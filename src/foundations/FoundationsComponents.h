#pragma once

namespace ox
{

/// Makes the widgets and small behaviours known to scene files, each under the name of its class.
void RegisterFoundationsComponents();

} // namespace ox
