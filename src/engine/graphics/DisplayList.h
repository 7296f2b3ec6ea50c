#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace ox
{

class Node;
class Visual;

/// A visual with all that the nodes above it do to it.
struct DisplayItem
{
    const Visual* visual = nullptr;
    /// From its node's space to screen points.
    Affine toScreen;
    /// Its node's rectangle.
    Rect rect;
    /// What the screen and its masks leave, in screen points.
    Rect clip;
    /// Screen points to a unit, leaving out the scales of nodes.
    float restingScale = 1;
    /// 0 for one that only catches the pointer.
    float alpha = 1;
    bool blocksRaycasts = true;
    int sortingOrder = 0;
    float depth = 0;

    /// Whether the pointer hits it at that screen point.
    bool Catches(Vec2 screenPoint) const;
};

/// The scene's running visuals, back to front. Drawing and the pointer both read it, so they cannot disagree.
std::vector<DisplayItem> BuildDisplayList();
/// The node's own visual, if it has one, as it would show were the node and those above it active and opaque, and no
/// mask in the way: as far as two screens beyond each edge of the view.
std::vector<DisplayItem> BuildDisplayItemAhead(const Node& node);
/// The visuals below `top`, by their own active flags, as a world camera with `scale` screen points to a unit would
/// show them, opaque and unclipped. `top` may be inactive: it holds what a scene that is still to come will show.
std::vector<DisplayItem> BuildDisplayListBelow(const Node& top, float scale);
/// What the nodes below `top`, which hold a scene that is still to come, will show of it once it runs, back to front:
/// its world through the camera among them, if any, and its outermost screen canvases laid out over the screen, all as
/// far as the screen reaches.
std::vector<DisplayItem> BuildDisplayListOfComing(const Node& top);
/// The uppermost nodes of the scene that show nothing now, for they are inactive or faded out, or lie beyond the view
/// or a mask.
std::vector<Node*> FindUnseenNodes();

} // namespace ox
