/*
 * Builds the common tweens out of Tween::To. Where the value is a plain field, a reference to it
 * is enough; positions that go through accessors, and the jump, bring their own reading and
 * writing functions. The object being changed is also the owner, so a tween stops writing once
 * that object is gone.
 */
#include "engine/animation/Tweens.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"

namespace ox::Tweens
{
namespace
{

/// A node's position in one space.
struct Space
{
    // Pointers to the accessors, so that MoveIn works for world and local positions alike.
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);
};

constexpr Space World{&Node::position, &Node::SetPosition};
constexpr Space Local{&Node::localPosition, &Node::SetLocalPosition};

template <class Vector>
Tween MoveIn(Space space, Node& node, Vector goal, float seconds)
{
    const auto set = [space, &node](Vector value) {
        // Reads the position anew at every step and replaces only the axes that the vector has. A
        // Vec2 goal thus leaves z as it is, even if something else changes it meanwhile.
        Vec3 position = (node.*space.get)();
        for (int axis = 0; axis < Vector::length(); ++axis)
            position[axis] = value[axis];
        (node.*space.set)(position);
    };
    return Tween::To(
        node, [space, &node] { return Vector((node.*space.get)()); }, set, goal, seconds);
}

} // namespace

Tween Fade(CanvasGroup& group, float alpha, float seconds)
{
    return Tween::To(group, group.alpha, alpha, seconds);
}

Tween Fade(Visual& visual, float alpha, float seconds)
{
    return Tween::To(visual, visual.color.a, alpha, seconds);
}

// Includes alpha, so it overrides a Fade on the same visual that was made before it.
Tween Tint(Visual& visual, Color color, float seconds)
{
    return Tween::To(visual, visual.color, color, seconds);
}

Tween Fill(Image& image, float amount, float seconds)
{
    return Tween::To(image, image.fillAmount, amount, seconds);
}

Tween Zoom(Camera& camera, float orthographicSize, float seconds)
{
    return Tween::To(camera, camera.orthographicSize, orthographicSize, seconds);
}

Tween Move(Node& node, Vec3 position, float seconds)
{
    return MoveIn(World, node, position, seconds);
}

Tween Move(Node& node, Vec2 position, float seconds)
{
    return MoveIn(World, node, position, seconds);
}

Tween MoveLocal(Node& node, Vec3 position, float seconds)
{
    return MoveIn(Local, node, position, seconds);
}

Tween MoveLocal(Node& node, Vec2 position, float seconds)
{
    return MoveIn(Local, node, position, seconds);
}

Tween MoveLocalY(Node& node, float y, float seconds)
{
    // Takes the current x at each step, so the node can move sideways while this runs.
    const auto set = [&node](float value) { node.SetLocalPosition(Vec2(node.localPosition().x, value)); };
    return Tween::To(
        node, [&node] { return node.localPosition().y; }, set, y, seconds);
}

Tween MoveAnchored(Node& node, Vec2 position, float seconds)
{
    return Tween::To(node, node.anchoredPosition, position, seconds);
}

Tween MoveAnchoredX(Node& node, float x, float seconds)
{
    // Touches x alone, so it can run beside MoveAnchoredY with another ease or duration.
    return Tween::To(node, node.anchoredPosition.x, x, seconds);
}

Tween MoveAnchoredY(Node& node, float y, float seconds)
{
    return Tween::To(node, node.anchoredPosition.y, y, seconds);
}

Tween JumpLocal(Node& node, Vec2 position, float height, int jumps, float seconds)
{
    // The start is read when the tween is made, not when it begins to play, so earlier movement
    // during a delay is not taken into account.
    const auto place = [&node, start = Vec2(node.localPosition()), position, height, jumps](float share) {
        // Gives the share within the current jump. With 2 jumps of height 2, share 0.25 gives an
        // arc of 0.5 and a lift of 4 * 2 * 0.5 * 0.5 = 2, the peak; share 0.5 gives 0, a landing.
        const float arc = std::fmod(share * static_cast<float>(jumps), 1.0f);
        node.SetLocalPosition(start + (position - start) * share + Vec2(0, 4 * height * arc * (1 - arc)));
    };
    // Runs from 0 to 1, so `place` receives the eased share itself.
    return Tween::To(
        node, [] { return 0.0f; }, place, 1, seconds);
}

Tween Scale(Node& node, float scale, float seconds)
{
    return Scale(node, Vec2(scale), seconds);
}

Tween Scale(Node& node, Vec2 scale, float seconds)
{
    return Tween::To(node, node.localScale, scale, seconds);
}

Tween ScaleX(Node& node, float scale, float seconds)
{
    return Tween::To(node, node.localScale.x, scale, seconds);
}

Tween ScaleY(Node& node, float scale, float seconds)
{
    return Tween::To(node, node.localScale.y, scale, seconds);
}

Tween Rotate(Node& node, float localDegrees, float seconds)
{
    // Blends the plain number of degrees: from 350 to 10 the node turns back by 340 rather than on
    // by 20.
    return Tween::To(node, node.localRotation, localDegrees, seconds);
}

Tween Resize(Node& node, Vec2 sizeDelta, float seconds)
{
    return Tween::To(node, node.sizeDelta, sizeDelta, seconds);
}

} // namespace ox::Tweens
