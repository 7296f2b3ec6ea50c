#pragma once

namespace ox
{

/// Lets scene files name the battle's windows.
void RegisterWindowComponents();

} // namespace ox
