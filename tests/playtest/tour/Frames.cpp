// Whether a tutorial page's highlight frame stays on the screen and clear of what it lies over.

#include "playtest/tour/Frames.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/DisplayList.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "services/tutorials/TutorialStep.h"
#include "support/Reach.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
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

/// The four strips in which the frame draws its lines, in screen points.
std::array<Rect, 4> Lines(const Node& hole, float unitsPerPoint)
{
    const Rect outer = OuterEdge(hole);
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
        // A thing that lies wholly outside the hole is not on show, and may lie under the frame.
        const std::optional<Rect> thing = ThingOf(*item, unitsPerPoint);
        if (!thing || !Cut(shown, *thing, unitsPerPoint))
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
    for (const DisplayItem& item : BuildDisplayList())
    {
        if (item.visual->node().IsWithin(panel) || item.visual->node().IsWithin(hole))
            continue;
        const std::optional<Rect> thing = ThingOf(item, units);
        if (thing && Cut(focused, *thing, units))
            shows = Union(shows, *thing);
    }
    const Vec2 reach = (page.spotMargin + Excess) / unitsPerPoint;
    const Vec2 screen = Screen::size();
    const Rect allowed{glm::max(shows.min - reach, Vec2(0)), glm::min(shows.max + reach, screen)};
    const Rect laid = Pointer::ScreenRectOf(hole);
    if (allowed.min.x <= laid.min.x && allowed.min.y <= laid.min.y && laid.max.x <= allowed.max.x &&
        laid.max.y <= allowed.max.y)
        return {};
    return fmt::format("its hole reaches from {}, much further than what it focuses and what pokes out of it, {}",
                       Describe(laid), Describe(shows));
}

} // namespace ox::playtest
