#pragma once

namespace ox
{

/// Lets files name the battle's head-up display and its panels.
void RegisterHudComponents();

} // namespace ox
