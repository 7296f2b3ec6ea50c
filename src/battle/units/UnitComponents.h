#pragma once

namespace ox
{

/// Lets files name units, their icons, arrows and floating numbers.
void RegisterUnitComponents();

} // namespace ox
