#pragma once

namespace ox
{

/// Readies a fresh engine for the game's scenes: the log, their components, and their texts in the player's language.
void PrepareGame();

} // namespace ox
