#pragma once

namespace ox
{
/// Makes every layer's components known to the scene loader. Harmless to call again.
void RegisterGameComponents();
} // namespace ox
