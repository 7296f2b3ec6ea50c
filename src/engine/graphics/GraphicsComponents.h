#pragma once

namespace ox
{

/// Makes canvases, cameras and everything that draws known to scene files.
void RegisterGraphicsComponents();

} // namespace ox
