#pragma once

namespace ox
{

/// Lets scene and template files name the battle's components.
void RegisterBattleComponents();

} // namespace ox
