#pragma once

/// What holds at the end of every frame, whatever the player and the network do.
namespace ox::playtest::Invariants
{

/// Throws for the first rule that is broken.
void Check();

} // namespace ox::playtest::Invariants
