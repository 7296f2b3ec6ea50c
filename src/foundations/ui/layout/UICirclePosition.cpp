/*
 * Turns an angle and a distance into a position around another node. The setters store their value
 * and place the node at once; after a direct change to a field, or when the centre moves,
 * UpdatePosition has to be called.
 */
#include "foundations/ui/layout/UICirclePosition.h"

#include "engine/scene/Binder.h"

namespace ox
{

void UICirclePosition::UpdatePosition()
{
    const float radians = angle * DegreesToRadians;
    const Vec2 direction(std::cos(radians), std::sin(radians));
    // An angle of 90 and a distance of 50 put the node 50 above the centre, before the offset.
    // `circleFrom` must be set.
    node().anchoredPosition = circleFrom->anchoredPosition + direction * distance + offset;
}

void UICirclePosition::SetDistance(float units)
{
    distance = units;
    UpdatePosition();
}

void UICirclePosition::SetAngle(float degrees)
{
    angle = degrees;
    UpdatePosition();
}

void UICirclePosition::SetOffset(float x, float y)
{
    offset = {x, y};
    UpdatePosition();
}

void UICirclePosition::Bind(Binder& bind)
{
    bind.Field("circleFrom", circleFrom);
    bind.Field("distance", distance);
    bind.Field("angle", angle);
    bind.Field("offset", offset);
}

} // namespace ox
