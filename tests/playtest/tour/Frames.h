#pragma once

#include <string>
#include <vector>

namespace ox
{
class Node;
class TutorialStep;
} // namespace ox

namespace ox::playtest
{

/// Where the page's highlight frame reaches past the screen, in screen points; empty when it stays on it.
std::string FrameOverflow(const TutorialStep& page);
/// What the page's highlight frame runs across of what it shows: each line of text, icon, pill or row that shows in its
/// hole and lies under its lines, drawn beneath it and outside the tutorial's `panel`. Empty when it passes by them
/// all.
std::vector<std::string> FrameCrossings(const TutorialStep& page, const Node& panel);
/// Where the page's hole reaches much further than what it focuses and the texts, icons, pills and rows that poke out
/// of that, outside the tutorial's `panel`. Empty when it keeps to them.
std::string HoleExcess(const TutorialStep& page, const Node& panel);

} // namespace ox::playtest
