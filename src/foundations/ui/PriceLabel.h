#pragma once

namespace ox
{

class Text;

/// Colours a price white, or red when the player cannot pay it. Red gets a light outline, to stand out from the dark.
void ColorPrice(Text& label, bool affordable);

} // namespace ox
