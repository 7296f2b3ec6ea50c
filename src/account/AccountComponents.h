#pragma once

namespace ox
{

/// Lets scene files name the components of this layer.
void RegisterAccountComponents();

} // namespace ox
