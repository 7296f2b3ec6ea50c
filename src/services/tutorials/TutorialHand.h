#pragma once

#include "services/tutorials/Gesture.h"

namespace ox
{

/// The hand that acts a gesture out, over and over. Its node is the fingertip.
class TutorialHand : public Component
{
public:
    /// A ring on the goal of a drag.
    Ref<Node> goalMark;

    /// Called every frame. An empty gesture hides the hand, and so does the player's own drag.
    void Act(const Gesture& gesture);

    void Bind(Binder& bind) override;

private:
    void PointAt(const Rect& button);
    void Glide(Vec2 from, Vec2 to);

    /// Into the present round of a drag.
    float _seconds = 0;
};

} // namespace ox
