#pragma once

namespace ox
{

/// A new hero brings a mission: fetches it, and offers to take the player there.
void AskAboutNewHeroMission();

} // namespace ox
