#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace ox
{
class Node;
class Text;
class TutorialPanel;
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
/// of that, outside the tutorial's `panel`. A hole laid about a point may reach as far on one side as it must on the
/// other. Empty when it keeps to them.
std::string HoleExcess(const TutorialStep& page, const Node& panel);
/// Each hero, enemy or item of the board through which an edge of the page's hole runs, where it shows. Empty when
/// the hole shows each of them whole or not at all.
std::vector<std::string> PiecesCut(const TutorialStep& page, const Node& panel);

/// A text of the screen that a player reads as a count, with the words that it showed.
struct Counter
{
    Ref<Text> text;
    std::string shown;
};
/// The texts outside the tutorial's `panel` that show a count, as they are now.
std::vector<Counter> CountersOf(const Node& panel);
/// The boxes on the screen of the counters that show other words now than in `before`: each the pill that holds its
/// figure and icon, where it has one.
std::vector<std::pair<Rect, std::string>> ChangedCounters(const std::vector<Counter>& before);
/// What the tutorial itself lays over the screen with the page: its speech, portrait, name sign, buttons and pill, and
/// the scene's notice, but not its spotlight, shade or hand. Named boxes in screen points.
std::vector<std::pair<Rect, std::string>> TutorialPieces(const TutorialStep& page, const TutorialPanel& panel);
/// Each of the `pieces` that lies over the page's hole. Empty when they leave the hole free.
std::vector<std::string> PiecesOverHole(const TutorialStep& page,
                                        const std::vector<std::pair<Rect, std::string>>& pieces);
/// Each of the `pieces` that lies over one of the `counters`, measured on the canvas of the tutorial's `panel`.
std::vector<std::string> PiecesOverCounters(const std::vector<std::pair<Rect, std::string>>& pieces,
                                            const std::vector<std::pair<Rect, std::string>>& counters,
                                            const Node& panel);
/// Where the page's speech shows without the sign that names its speaker; empty when it has one or no speech shows.
std::string UnsignedSpeech(const TutorialStep& page);
/// Each line of the page's texts whose glyphs run under or over another of its pictures, as the next button or the
/// speaker's portrait and sign, leaving out its spotlight: all but the pictures that a text is written on, which hold
/// all its lines. Empty when each line keeps clear of them.
std::vector<std::string> LinesIntoPictures(const TutorialStep& page);

} // namespace ox::playtest
