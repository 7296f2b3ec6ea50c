#pragma once

#include "services/tutorials/Gesture.h"

/// The moves that the battle tutorial's hand suggests, read from the board as it stands. Each is empty when the board
/// offers no such move.
namespace ox::BoardHints
{

/// The newest hero of the bench, to the field's back row.
Gesture Place();
/// A hero, onto his equal.
Gesture Merge();
/// An item of the bench, to the hero who carries one already, or else to the first.
Gesture Equip();
/// The newest hero of the bench, to the stage bar.
Gesture Sell();
/// Down over the ground, which brings the enemy's side into view.
Gesture LookAhead();

} // namespace ox::BoardHints
