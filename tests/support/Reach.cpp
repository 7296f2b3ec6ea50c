/*
 * Answers whether a node can be seen and pressed, and if not, why. A path is resolved to nodes by
 * name, a node to its screen rectangle, and that rectangle is cut down by the screen and the masks
 * above it. Presses are then tried at points inside what is left, and the pointer's hit decides
 * whether one gets through. The explanations run the same checks, visibility first, and return an
 * empty string when nothing is wrong.
 */
#include "support/Reach.h"

#include "engine/core/Format.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Handlers.h"

#include <glm/common.hpp>

#include <algorithm>

namespace ox::Reach
{
namespace
{

constexpr float FaintestAlpha = 0.02f;

void CollectNamed(const Node& above, std::string_view name, std::vector<Node*>& found)
{
    for (Node* child : above.children())
    {
        // Parents can be nested in one another. For "Row/Label" with a Row inside a Row, the inner
        // Label is met from both, and must be listed once or it would upset the indices.
        if (child->name == name && std::find(found.begin(), found.end(), child) == found.end())
            found.push_back(child);
        // The search goes on below a match and through all levels, so "Shop/Price" also finds a
        // Price that lies in a Row of the Shop.
        CollectNamed(*child, name, found);
    }
}

/// `step` is "Row" or "Row[2]".
std::vector<Node*> MatchesBelow(const std::vector<Node*>& parents, std::string_view step)
{
    const std::size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string_view::npos;
    std::vector<Node*> found;
    for (const Node* parent : parents)
        CollectNamed(*parent, step.substr(0, bracket), found);
    if (bracket == std::string_view::npos)
        return found;

    // An index counts active nodes only, from zero: if the first of four Rows is inactive,
    // "Row[2]" is the fourth. A step without an index keeps inactive nodes too.
    std::erase_if(found, [](const Node* node) { return !node->IsActiveInHierarchy(); });
    // For "Row[2]" the bracket is at 3 and the size is 6, so one character from position 4 is
    // parsed. Text that is no number becomes -1 and matches nothing.
    const int index = ParseInt(step.substr(bracket + 1, step.size() - bracket - 2)).value_or(-1);
    if (index < 0 || index >= std::ssize(found))
        return {};
    return {found[index]};
}

/// A rectangle of no size still counts while it lies inside.
std::optional<Rect> Clip(const Rect& area, const Rect& window)
{
    if (!area.Overlaps(window))
        return std::nullopt;
    return Rect{glm::max(area.min, window.min), glm::min(area.max, window.max)};
}

/// A label counts as reached when the press goes to the control or panel that it lies on.
bool PressReaches(Node& node, Vec2 point)
{
    Node* hit = Pointer::Hit(point);
    const Node* receiver = Handlers<IPressHandler>::Nearest(hit).node();
    const Node* expected = Handlers<IPressHandler>::Nearest(&node).node();
    // A node that handles presses itself has to be the receiver; a press that ends at a handler
    // above or below it does not count.
    if (expected == &node)
        return receiver == &node;
    if (!hit)
        return !expected;
    return hit->IsWithin(node) || node.IsWithin(*hit) || (expected && receiver == expected);
}

} // namespace

std::vector<Node*> Matches(std::string_view path)
{
    std::vector<Node*> found{&Scene::root()};
    for (const std::string& step : Split(path, '/'))
        found = MatchesBelow(found, step);
    return found;
}

Rect Area(const Node& node)
{
    // Only a node without a size of its own is measured by a collider, which may sit on a child.
    const Collider* collider = node.size() == Vec2(0) ? node.GetInChildren<Collider>() : nullptr;
    if (!collider)
        return Pointer::ScreenRectOf(node);
    const Rect box = collider->bounds();
    return {Screen::FromSpaceOf(node, box.min), Screen::FromSpaceOf(node, box.max)};
}

std::optional<Rect> ShownArea(const Node& node)
{
    std::optional<Rect> area = Clip(Area(node), {Vec2(0), Screen::size()});
    for (const Node* above = &node; above && area; above = above->parent())
    {
        if (const auto* mask = above->Get<Mask>(); mask && mask->enabled())
            area = Clip(*area, Pointer::ScreenRectOf(*above));
        // A canvas with a sorting order ends the climb, so masks above it do not clip. Its own
        // mask has been applied by then.
        if (const auto* canvas = above->Get<Canvas>(); canvas && canvas->sortingOrder != 0)
            break;
    }
    return area;
}

std::string WhyHidden(const Node& node)
{
    for (const Node* above = &node; above; above = above->parent())
    {
        if (!above->IsActive())
            return above->path() + " is inactive";
        if (const auto* group = above->Get<CanvasGroup>(); group && group->enabled() && group->alpha < FaintestAlpha)
            return above->path() + " is faded out";
        if (above->localScale.x == 0 || above->localScale.y == 0)
            return above->path() + " is scaled to nothing";
    }
    return ShownArea(node) ? "" : node.path() + " is off the screen or scrolled out of view";
}

std::optional<Vec2> TapPoint(Node& node)
{
    // Throws when no part of the node is shown, so rule that out with WhyHidden first.
    const Rect area = ShownArea(node).value();
    // Tries up to 15 points, row by row from the middle. For a 100 by 40 area at the origin they
    // begin (50, 20), (20, 20), (80, 20), (50, 32).
    for (const float y : {0.5f, 0.8f, 0.2f, 0.97f, 0.03f})
    {
        for (const float x : {0.5f, 0.2f, 0.8f})
            if (const Vec2 point = area.min + area.size() * Vec2(x, y); PressReaches(node, point))
                return point;
    }
    return std::nullopt;
}

std::string WhyUnreachable(Node& node)
{
    if (std::string why = WhyHidden(node); !why.empty())
        return why;
    if (TapPoint(node))
        return "";
    // WhyHidden came back empty, so there is a shown area to take the centre of.
    const Node* hit = Pointer::Hit(ShownArea(node)->center());
    return node.path() + (hit && !node.IsWithin(*hit) ? " is covered by " + hit->path() : " lets presses through");
}

} // namespace ox::Reach
