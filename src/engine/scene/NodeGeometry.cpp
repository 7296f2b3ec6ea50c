/*
 * Works out rectangles and transforms anew on each call by climbing the parents, with nothing
 * cached. The setters solve the getters' equations for the stored anchored values, so a change to
 * one side needs the matching change to the other.
 */
#include "engine/scene/Node.h"

namespace ox
{

Rect Node::ParentRect() const
{
    return _parent ? _parent->rect() : Rect{};
}

Affine Node::ParentToWorld() const
{
    // A node at the top of the scene takes the root's rectangle but not its transform: its parent
    // space is the world.
    return parent() ? _parent->localToWorld() : Affine{};
}

Vec2 Node::AnchorPoint(const Rect& parentRect) const
{
    // With anchors at 0.25 and 0.75, a pivot of 0.5 and a parent from 0 to 100, the point is at
    // 50.
    return parentRect.min + parentRect.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect Node::RectIn(const Rect& parentRect) const
{
    // Stretched from 0 to 1 across 100 with a `sizeDelta` of -20, the node is 80 wide, from -40 to
    // 40 around a central pivot.
    const Vec2 size = parentRect.size() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot * size, (1.0f - pivot) * size};
}

Affine Node::TransformIn(const Rect& parentRect) const
{
    Affine transform{{localScale.x, 0}, {0, localScale.y}, AnchorPoint(parentRect) + anchoredPosition, localZ};
    if (localRotation != 0)
    {
        const float cosine = std::cos(localRotation * DegreesToRadians);
        const float sine = std::sin(localRotation * DegreesToRadians);
        transform.xAxis = Vec2(cosine, sine) * localScale.x;
        transform.yAxis = Vec2(-sine, cosine) * localScale.y;
    }
    return transform;
}

Rect Node::rect() const
{
    // When the anchors meet, the parent's size would be multiplied by zero, so the climb is
    // spared.
    return RectIn(anchorMin == anchorMax ? Rect{} : ParentRect());
}

void Node::SetSize(Vec2 size)
{
    sizeDelta = size - ParentRect().size() * (anchorMax - anchorMin);
}

void Node::SetOffsets(Vec2 min, Vec2 max)
{
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

Rect Node::worldRect() const
{
    return localToWorld().Bounds(rect());
}

Affine Node::localToWorld() const
{
    return ParentToWorld() * TransformIn(ParentRect());
}

Vec3 Node::localPosition() const
{
    return {AnchorPoint(ParentRect()) + anchoredPosition, localZ};
}

void Node::SetLocalPosition(Vec3 position)
{
    anchoredPosition = Vec2(position) - AnchorPoint(ParentRect());
    localZ = position.z;
}

Vec3 Node::position() const
{
    const Affine space = ParentToWorld();
    return {space.Point(localPosition()), space.z + localZ};
}

void Node::SetPosition(Vec3 position)
{
    const Affine space = ParentToWorld();
    // Under a parent scaled to nothing every local position gives the same point, so the present one stays.
    if (space.Determinant() != 0)
        SetLocalPosition(space.Inverse().Point(position));
    localZ = position.z - space.z;
}

float Node::rotation() const
{
    if (!parent())
        return localRotation;
    // A mirrored parent space reverses the turn: 30 above and 10 here give 20 instead of 40.
    return _parent->rotation() + (ParentToWorld().Determinant() < 0 ? -localRotation : localRotation);
}

void Node::SetRotation(float degrees)
{
    const float turn = degrees - (parent() ? _parent->rotation() : 0);
    localRotation = ParentToWorld().Determinant() < 0 ? -turn : turn;
}

} // namespace ox
