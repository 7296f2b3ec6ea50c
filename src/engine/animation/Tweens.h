#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace ox
{

class Camera;
class CanvasGroup;
class Image;
class Node;
class Visual;

/// The common tweens. Each belongs to its target, so `Tween::KillAll(target)` stops them.
namespace Tweens
{

Tween Fade(CanvasGroup& group, float alpha, float seconds);
/// An image, text or sprite.
Tween Fade(Visual& visual, float alpha, float seconds);
Tween Tint(Visual& visual, Color color, float seconds);
Tween Fill(Image& image, float amount, float seconds);
Tween Zoom(Camera& camera, float orthographicSize, float seconds);

/// In the world. The 2-vector forms keep z.
Tween Move(Node& node, Vec3 position, float seconds);
Tween Move(Node& node, Vec2 position, float seconds);
Tween MoveLocal(Node& node, Vec3 position, float seconds);
Tween MoveLocal(Node& node, Vec2 position, float seconds);
Tween MoveLocalY(Node& node, float y, float seconds);
Tween MoveAnchored(Node& node, Vec2 position, float seconds);
Tween MoveAnchoredX(Node& node, float x, float seconds);
Tween MoveAnchoredY(Node& node, float y, float seconds);
/// From where the node is now, in arcs of that height.
Tween JumpLocal(Node& node, Vec2 position, float height, int jumps, float seconds);

Tween Scale(Node& node, float scale, float seconds);
Tween Scale(Node& node, Vec2 scale, float seconds);
Tween ScaleX(Node& node, float scale, float seconds);
Tween ScaleY(Node& node, float scale, float seconds);
Tween Rotate(Node& node, float localDegrees, float seconds);
Tween Resize(Node& node, Vec2 sizeDelta, float seconds);

} // namespace Tweens
} // namespace ox
