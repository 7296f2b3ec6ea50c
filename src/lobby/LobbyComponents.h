#pragma once

namespace ox
{

/// Makes the lobby's screens, bars and windows known to scene files.
void RegisterLobbyComponents();

} // namespace ox
