/*
 * Sets fill and outline together, so a label reused for another price keeps neither colour from
 * its former state.
 */
#include "foundations/ui/PriceLabel.h"

#include "engine/graphics/Text.h"
#include "foundations/common/Colors.h"

namespace ox
{
namespace
{

constexpr Color Ink = Color::Hex(0x2b2135);
constexpr Color Cream = Color::Hex(0xfff8e6);

} // namespace

void ColorPrice(Text& label, bool affordable)
{
    label.color = affordable ? Colors::white : Colors::red;
    label.outlineColor = affordable ? Ink : Cream;
}

} // namespace ox
