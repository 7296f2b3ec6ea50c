#pragma once

namespace ox
{

/// Lets files name the controls, scroll views and layout groups.
void RegisterUiComponents();

} // namespace ox
