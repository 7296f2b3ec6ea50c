// Whether a tutorial page's highlight frame stays on the screen and clear of what it lies over.

#include "playtest/tour/Frames.h"

#include "battle/board/items/ItemUnit.h"
#include "battle/units/GameUnit.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/DisplayList.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "foundations/ui/windows/CenterText.h"
#include "foundations/ui/windows/InverseBlocker.h"
#include "services/tutorials/TutorialHand.h"
#include "services/tutorials/TutorialPanel.h"
#include "services/tutorials/TutorialStep.h"
#include "support/Reach.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>

namespace ox::playtest
{
namespace
{

/// Less than a pixel of a large screen is rounding, in screen points.
constexpr float Tolerance = 0.5f;
/// The frame's picture draws its line, with the bright part of its glow, this far inside its outer edge. Canvas units.
constexpr float LineFrom = 5;
constexpr float LineTo = 15;
/// A line that lies less deep over a thing only grazes its edge with its glow. Canvas units.
constexpr float Graze = 2;
/// A picture no larger than this across is a thing to see, an icon, a pill, a bar or a row, which a frame must pass
/// by; a larger one is a surface that a frame may lie across. In canvas units.
constexpr float LargestThing = 100;
/// How much further than its margin a hole may reach past what it shows before it shows too much. Canvas units.
constexpr float Excess = 24;
/// Fainter pictures count as not drawn.
constexpr float FaintestAlpha = 0.05f;
/// A surface at least this opaque hides what lies beneath it.
constexpr float OpaqueAlpha = 0.9f;

/// The box on the screen that the hole and its frame cover together.
Rect OuterEdge(const Node& hole)
{
    Rect frame = Pointer::ScreenRectOf(hole);
    for (const Node* part : hole.children())
        if (part->IsActive())
        {
            const Rect area = Pointer::ScreenRectOf(*part);
            frame = {glm::min(frame.min, area.min), glm::max(frame.max, area.max)};
        }
    return frame;
}

/// The box on the screen of the frame alone, which lies inside the hole where the screen ends.
Rect FrameEdge(const Node& hole)
{
    std::optional<Rect> frame;
    for (const Node* part : hole.children())
        if (part->IsActive())
        {
            const Rect area = Pointer::ScreenRectOf(*part);
            frame = frame ? Rect{glm::min(frame->min, area.min), glm::max(frame->max, area.max)} : area;
        }
    return frame ? *frame : Pointer::ScreenRectOf(hole);
}

/// The four strips in which the frame draws its lines, in screen points.
std::array<Rect, 4> Lines(const Node& hole, float unitsPerPoint)
{
    const Rect outer = FrameEdge(hole);
    const float from = LineFrom / unitsPerPoint;
    const float to = LineTo / unitsPerPoint;
    const Vec2 low = outer.min;
    const Vec2 high = outer.max;
    return {Rect{{low.x + from, low.y}, {low.x + to, high.y}}, Rect{{high.x - to, low.y}, {high.x - from, high.y}},
            Rect{{low.x, low.y + from}, {high.x, low.y + to}}, Rect{{low.x, high.y - to}, {high.x, high.y - from}}};
}

/// The part of the box that the line lies over, when it lies over more than a graze.
std::optional<Rect> Cut(const Rect& line, const Rect& box, float unitsPerPoint)
{
    const Rect cut{glm::max(line.min, box.min), glm::min(line.max, box.max)};
    const float graze = Graze / unitsPerPoint;
    if (cut.width() <= graze || cut.height() <= graze)
        return std::nullopt;
    return cut;
}

/// Its box on the screen, as far as the screen and its masks show it.
Rect Shown(const DisplayItem& item, const Rect& box)
{
    const Rect area = item.toScreen.Bounds(box);
    return {glm::max(area.min, item.clip.min), glm::min(area.max, item.clip.max)};
}

/// What a frame must not cut, as it shows on the screen: a line of text, or a picture small enough to be a thing of
/// its own. Nothing for a surface, for what is not drawn, and for what belongs to the world.
std::optional<Rect> ThingOf(const DisplayItem& item, float unitsPerPoint)
{
    if (item.alpha * item.visual->color.a < FaintestAlpha || !Canvas::IsOnScreen(item.visual->node()))
        return std::nullopt;
    if (const auto* label = dynamic_cast<const Text*>(item.visual))
        return label->text.empty() ? std::nullopt : std::optional(Shown(item, label->LinesBox()));
    if (!dynamic_cast<const Image*>(item.visual))
        return std::nullopt;
    const Rect area = Shown(item, item.rect);
    if (std::min(area.width(), area.height()) * unitsPerPoint > LargestThing)
        return std::nullopt;
    return area;
}

/// Whether a surface drawn later than the frame's `hole` hides all of that box.
bool IsHidden(const Rect& box, std::span<const DisplayItem> later, const Node& hole, float unitsPerPoint)
{
    return std::ranges::any_of(later, [&](const DisplayItem& item) {
        if (item.visual->node().IsWithin(hole) || !dynamic_cast<const Image*>(item.visual) ||
            item.alpha * item.visual->color.a < OpaqueAlpha)
            return false;
        const Rect area = Shown(item, item.rect);
        return std::min(area.width(), area.height()) * unitsPerPoint > LargestThing && area.min.x <= box.min.x &&
               area.min.y <= box.min.y && box.max.x <= area.max.x && box.max.y <= area.max.y;
    });
}

Rect Union(const Rect& a, const Rect& b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

std::string Describe(const Rect& box)
{
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.min.x, box.min.y, box.max.x, box.max.y);
}

std::string Describe(const Visual& visual)
{
    if (const auto* label = dynamic_cast<const Text*>(&visual))
        return fmt::format("{} \"{}\"", label->node().path(), label->text);
    return visual.node().path();
}

/// How far a hole that the script laid about a point reaches from it on each side, to hold the box. Screen points.
Vec2 ReachAbout(Vec2 centre, const Rect& box)
{
    return glm::max(glm::abs(box.min - centre), glm::abs(box.max - centre));
}

bool Holds(const Rect& outer, const Rect& inner)
{
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// The hero, enemy or item of the board that the visual is drawn for; none for the rest of the world and the screen.
const Node* PieceOf(const Visual& visual)
{
    if (Canvas::IsOnScreen(visual.node()))
        return nullptr;
    if (const GameUnit* unit = visual.node().GetInParent<GameUnit>())
        return &unit->node();
    if (const ItemUnit* item = visual.node().GetInParent<ItemUnit>())
        return &item->node();
    return nullptr;
}

/// Each piece of the board that is drawn, with its box on the screen and the place after its last visual in `drawn`.
struct Piece
{
    Rect box;
    std::size_t after = 0;
};

std::map<const Node*, Piece> PiecesOf(const std::vector<DisplayItem>& drawn)
{
    std::map<const Node*, Piece> pieces;
    for (std::size_t i = 0; i < drawn.size(); ++i)
    {
        const DisplayItem& item = drawn[i];
        const Node* piece = PieceOf(*item.visual);
        if (!piece || item.alpha * item.visual->color.a < FaintestAlpha)
            continue;
        const std::optional<Rect> extent = item.visual->Extent(item.rect);
        if (!extent)
            continue;
        const Rect shown = Shown(item, *extent);
        if (shown.width() <= 0 || shown.height() <= 0)
            continue;
        const auto [found, isNew] = pieces.try_emplace(piece, Piece{shown, i + 1});
        if (!isNew)
            found->second = {Union(found->second.box, shown), i + 1};
    }
    return pieces;
}

/// Whether the text reads as a count: figures with at most as many other signs, leaving out its markup and spaces. A
/// name with a figure in it, as a stage's, is a caption.
bool IsCount(const std::string& text)
{
    int figures = 0;
    int others = 0;
    bool inTag = false;
    for (const char c : text)
    {
        if (c == '<' || c == '>')
            inTag = c == '<';
        else if (!inTag && c >= '0' && c <= '9')
            ++figures;
        else if (!inTag && c != ' ' && (static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++others;
    }
    return figures > 0 && others <= figures;
}

} // namespace

std::string FrameOverflow(const TutorialStep& page)
{
    if (!page.focus || !page.focus->node().IsActiveInHierarchy())
        return {};
    const Rect frame = OuterEdge(page.focus->node());
    const Vec2 screen = Screen::size();
    if (frame.min.x > -Tolerance && frame.min.y > -Tolerance && frame.max.x < screen.x + Tolerance &&
        frame.max.y < screen.y + Tolerance)
        return {};
    return fmt::format(
        "its highlight frame runs from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), past the screen of {:.0f} x {:.0f}",
        frame.min.x, frame.min.y, frame.max.x, frame.max.y, screen.x, screen.y);
}

std::vector<std::string> FrameCrossings(const TutorialStep& page, const Node& panel)
{
    std::vector<std::string> crossed;
    if (!page.focus || !page.focus->node().IsActiveInHierarchy())
        return crossed;
    const Node& hole = page.focus->node();
    const float unitsPerPoint = std::abs(Pointer::ToLocal(hole, Vec2(1)).x - Pointer::ToLocal(hole, Vec2(0)).x);
    const std::array<Rect, 4> lines = Lines(hole, unitsPerPoint);
    const Rect shown = Pointer::ScreenRectOf(hole);
    const std::vector<DisplayItem> drawn = BuildDisplayList();
    // What is drawn over the frame hides it, and is not cut by it.
    const auto frame =
        std::ranges::find_if(drawn, [&](const DisplayItem& item) { return item.visual->node().IsWithin(hole); });
    for (auto item = drawn.begin(); item != frame; ++item)
    {
        if (item->visual->node().IsWithin(panel))
            continue;
        // A thing that lies wholly outside a hole that follows its spots is not on show, and may lie under the frame;
        // a hole laid about a point stops short of its neighbours, and leaves its frame room.
        const std::optional<Rect> thing = ThingOf(*item, unitsPerPoint);
        if (!thing || (!page.fixedCentre() && !Cut(shown, *thing, unitsPerPoint)))
            continue;
        for (const Rect& line : lines)
        {
            const std::optional<Rect> cut = Cut(line, *thing, unitsPerPoint);
            if (cut && !IsHidden(*cut, {item + 1, drawn.end()}, hole, unitsPerPoint))
            {
                crossed.push_back("its highlight frame runs across " + Describe(*item->visual));
                break;
            }
        }
    }
    return crossed;
}

std::string HoleExcess(const TutorialStep& page, const Node& panel)
{
    if (!page.focus || !page.focus->node().IsActiveInHierarchy())
        return {};
    const Node& hole = page.focus->node();
    const Vec2 unitsPerPoint = glm::abs(Pointer::ToLocal(hole, Vec2(1)) - Pointer::ToLocal(hole, Vec2(0)));
    const float units = std::max(unitsPerPoint.x, unitsPerPoint.y);
    const Rect focused = page.focused();
    Rect shows = focused;
    const std::vector<DisplayItem> drawn = BuildDisplayList();
    for (const DisplayItem& item : drawn)
    {
        if (item.visual->node().IsWithin(panel) || item.visual->node().IsWithin(hole))
            continue;
        const std::optional<Rect> thing = ThingOf(item, units);
        if (thing && Cut(focused, *thing, units))
            shows = Union(shows, *thing);
    }
    const Vec2 reach = (page.spotMargin + Excess) / unitsPerPoint;
    const Vec2 screen = Screen::size();
    const Rect laid = Pointer::ScreenRectOf(hole);
    // A hole takes in whole the heroes and their bars that its edge would cut.
    for (const auto& [piece, drawnPiece] : PiecesOf(drawn))
        if (Holds(laid, drawnPiece.box))
            shows = Union(shows, drawnPiece.box);
    Rect allowed{glm::max(shows.min - reach, Vec2(0)), glm::min(shows.max + reach, screen)};
    if (const std::optional<Vec2> centre = page.fixedCentre())
    {
        // Such a hole grows alike on both sides until no edge cuts a thing, and so takes in whole what lies in it.
        for (const DisplayItem& item : drawn)
        {
            if (item.visual->node().IsWithin(panel) || item.visual->node().IsWithin(hole))
                continue;
            const std::optional<Rect> thing = ThingOf(item, units);
            if (thing && Holds(laid, *thing))
                shows = Union(shows, *thing);
        }
        const Vec2 most = ReachAbout(*centre, shows) + reach;
        allowed = {glm::max(*centre - most, Vec2(0)), glm::min(*centre + most, screen)};
    }
    if (Holds(allowed, laid))
        return {};
    return fmt::format("its hole reaches from {}, much further than what it focuses and what pokes out of it, {}",
                       Describe(laid), Describe(shows));
}

std::vector<std::string> PiecesCut(const TutorialStep& page, const Node& panel)
{
    std::vector<std::string> cut;
    if (!page.focus || !page.focus->node().IsActiveInHierarchy())
        return cut;
    const Node& hole = page.focus->node();
    const float unitsPerPoint = std::abs(Pointer::ToLocal(hole, Vec2(1)).x - Pointer::ToLocal(hole, Vec2(0)).x);
    const float graze = Graze / unitsPerPoint;
    const Rect laid = Pointer::ScreenRectOf(hole);
    const std::vector<DisplayItem> drawn = BuildDisplayList();
    for (const auto& [piece, shown] : PiecesOf(drawn))
    {
        const Rect& box = shown.box;
        for (int axis = 0; axis < 2 && !piece->IsWithin(panel); ++axis)
        {
            const int other = 1 - axis;
            const float low = std::max(box.min[other], laid.min[other]);
            const float high = std::min(box.max[other], laid.max[other]);
            if (high - low <= graze)
                continue;
            const std::array edges{laid.min[axis], laid.max[axis]};
            const auto runsThrough = [&](float edge) {
                if (edge <= box.min[axis] + graze || box.max[axis] - graze <= edge)
                    return false;
                // Where a surface of the screen lies over it, the edge runs across that surface.
                Rect strip;
                strip.min[axis] = edge - graze;
                strip.max[axis] = edge + graze;
                strip.min[other] = low;
                strip.max[other] = high;
                return !IsHidden(strip, {drawn.begin() + static_cast<std::ptrdiff_t>(shown.after), drawn.end()}, hole,
                                 unitsPerPoint);
            };
            if (std::ranges::any_of(edges, runsThrough))
            {
                cut.push_back(
                    fmt::format("an edge of its hole runs through {}, from {}", piece->path(), Describe(box)));
                break;
            }
        }
    }
    return cut;
}

std::vector<Counter> CountersOf(const Node& panel)
{
    std::vector<Counter> counters;
    for (const DisplayItem& item : BuildDisplayList())
    {
        const auto* label = dynamic_cast<const Text*>(item.visual);
        if (label && !label->node().IsWithin(panel) && item.alpha * label->color.a >= FaintestAlpha &&
            IsCount(label->text))
            counters.push_back({Ref<Text>(const_cast<Text*>(label)), label->text});
    }
    return counters;
}

namespace
{

/// The counter's box on the screen: the pill that holds its figure, with the icon on it, or its lines alone.
Rect BoxOf(const Text& figure)
{
    const Rect lines = Pointer::ScreenRectOf(figure.node(), figure.LinesBox());
    const Node* pill = figure.node().parent();
    if (!pill || !pill->Get<Image>() || std::min(pill->size().x, pill->size().y) > LargestThing)
        return lines;
    Rect box = Union(lines, Pointer::ScreenRectOf(*pill));
    for (const Node* part : pill->children())
        if (part->IsActive() && part->Get<Image>())
            box = Union(box, Pointer::ScreenRectOf(*part));
    return box;
}

} // namespace

std::vector<std::pair<Rect, std::string>> ChangedCounters(const std::vector<Counter>& before)
{
    std::vector<std::pair<Rect, std::string>> changed;
    for (const Counter& counter : before)
        if (counter.text && counter.text->node().IsActiveInHierarchy() && counter.text->text != counter.shown)
            changed.emplace_back(
                BoxOf(*counter.text),
                fmt::format("{} \"{}\" (was \"{}\")", counter.text->node().path(), counter.text->text, counter.shown));
    return changed;
}

std::vector<std::pair<Rect, std::string>> TutorialPieces(const TutorialStep& page, const TutorialPanel& panel)
{
    std::vector<std::pair<Rect, std::string>> pieces;
    const auto isShade = [&](const Node& node) {
        const std::array<const Node*, 5> shades{page.focus ? &page.focus->node() : nullptr,
                                                &panel.inverseBlocker->node(), &panel.tapBlocker->node(),
                                                &panel.hand->node(), panel.hand->goalMark.Get()};
        return std::ranges::any_of(shades, [&](const Node* shade) { return shade && node.IsWithin(*shade); });
    };
    const Vec2 screen = Screen::size();
    for (const DisplayItem& item : BuildDisplayList())
    {
        const Node& node = item.visual->node();
        const bool isNotice = node.GetInParent<CenterText>() != nullptr;
        if ((!node.IsWithin(panel.node()) && !isNotice) || isShade(node) ||
            item.alpha * item.visual->color.a < FaintestAlpha)
            continue;
        const auto* label = dynamic_cast<const Text*>(item.visual);
        if (label && label->text.empty())
            continue;
        const Rect box = label ? Shown(item, label->LinesBox()) : Shown(item, item.rect);
        // The shade of a page without a spotlight, and the area that takes its taps, cover the whole screen.
        if (box.width() <= 0 || box.height() <= 0 ||
            (box.width() >= 0.9f * screen.x && box.height() >= 0.9f * screen.y))
            continue;
        pieces.emplace_back(box, node.path());
    }
    return pieces;
}

namespace
{

bool LiesOver(const Rect& a, const Rect& b, float graze)
{
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > graze &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > graze;
}

/// A graze in screen points, measured in the space of the node.
float GrazeIn(const Node& space)
{
    return Graze / std::abs(Pointer::ToLocal(space, Vec2(1)).x - Pointer::ToLocal(space, Vec2(0)).x);
}

} // namespace

std::vector<std::string> PiecesOverHole(const TutorialStep& page,
                                        const std::vector<std::pair<Rect, std::string>>& pieces)
{
    std::vector<std::string> over;
    if (!page.focus || !page.focus->node().IsActiveInHierarchy())
        return over;
    const Rect laid = Pointer::ScreenRectOf(page.focus->node());
    const float graze = GrazeIn(page.focus->node());
    for (const auto& [box, name] : pieces)
        if (LiesOver(box, laid, graze))
            over.push_back(fmt::format("{} lies over its hole, {}", name, Describe(laid)));
    return over;
}

std::vector<std::string> PiecesOverCounters(const std::vector<std::pair<Rect, std::string>>& pieces,
                                            const std::vector<std::pair<Rect, std::string>>& counters,
                                            const Node& panel)
{
    std::vector<std::string> over;
    const float graze = GrazeIn(panel);
    for (const auto& [box, name] : pieces)
        for (const auto& [counter, what] : counters)
            if (LiesOver(box, counter, graze))
                over.push_back(fmt::format("{} lies over {}, which changed", name, what));
    return over;
}

std::string UnsignedSpeech(const TutorialStep& page)
{
    const Node* speech = page.node().Find("Speech");
    if (!speech || !speech->IsActiveInHierarchy())
        return {};
    const Node* sign = speech->Find("NameSign");
    return sign && sign->IsActiveInHierarchy() ? "" : "its speech shows without the sign that names the steward";
}

std::vector<std::string> LinesIntoPictures(const TutorialStep& page)
{
    std::vector<std::string> into;
    const std::vector<DisplayItem> drawn = BuildDisplayList();
    const auto isOfPage = [&](const DisplayItem& item) {
        const Node& node = item.visual->node();
        return node.IsWithin(page.node()) && !(page.focus && node.IsWithin(page.focus->node())) &&
               item.alpha * item.visual->color.a >= FaintestAlpha;
    };
    const auto isPicture = [&](const DisplayItem& item) {
        return dynamic_cast<const Image*>(item.visual) && isOfPage(item);
    };
    const float graze = GrazeIn(page.node());
    for (auto item = drawn.begin(); item != drawn.end(); ++item)
    {
        const auto* label = dynamic_cast<const Text*>(item->visual);
        if (!label || label->text.empty() || !isOfPage(*item))
            continue;
        // What it is written on is the last picture before it that holds all its lines, and hides those before it.
        const Rect lines = Shown(*item, label->LinesBox());
        const auto from = std::find_if(std::make_reverse_iterator(item), drawn.rend(), [&](const DisplayItem& other) {
                              return isPicture(other) && Holds(Shown(other, other.rect), lines);
                          }).base();
        const std::vector<Rect> boxes = label->LineBoxes();
        for (auto other = from; other != drawn.end(); ++other)
        {
            if (other == item || !isPicture(*other))
                continue;
            const Rect picture = Shown(*other, other->rect);
            for (std::size_t line = 0; line < boxes.size(); ++line)
                if (LiesOver(Shown(*item, boxes[line]), picture, graze))
                {
                    into.push_back(fmt::format("line {} of {} runs {} {}, {}", line + 1, Describe(*label),
                                               other < item ? "over" : "under", other->visual->node().path(),
                                               Describe(picture)));
                    break;
                }
        }
    }
    return into;
}

} // namespace ox::playtest
