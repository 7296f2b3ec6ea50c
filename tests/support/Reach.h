#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ox
{

class Node;

/// What a player can see and touch: the questions behind the driver.
namespace Reach
{

/// Every node that a path of the driver names, in tree order.
std::vector<Node*> Matches(std::string_view path);
/// The part of a node on the screen that its masks leave. A thing of the world is its collider, or else a point.
std::optional<Rect> ShownArea(const Node& node);
/// Where it lies on the screen, shown or not.
Rect Area(const Node& node);
/// Why the player cannot see it; empty when nothing is in the way.
std::string WhyHidden(const Node& node);
/// A screen point at which a press reaches a visible node: its middle if possible.
std::optional<Vec2> TapPoint(Node& node);
/// Why the player cannot tap it; empty when nothing is in the way.
std::string WhyUnreachable(Node& node);

} // namespace Reach
} // namespace ox
