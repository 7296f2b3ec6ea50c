#pragma once

namespace ox
{

/// Readies a fresh engine for the game's scenes: their components, and their texts in the player's language.
void PrepareGame();

} // namespace ox
