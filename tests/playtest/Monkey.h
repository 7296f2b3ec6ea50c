#pragma once

#include "engine/core/Math.h"

#include <map>
#include <string>

namespace ox
{
class Node;
}

namespace ox::playtest
{

class Playthrough;

/// A player without patience or purpose. It prefers the controls that it has touched least, and waits for nothing.
class Monkey
{
public:
    explicit Monkey(Playthrough& play) : _play(play) {}

    /// Makes one gesture, and leaves the pointer up.
    void Act();
    void TapAControl();

    /// How often it has aimed at each control, by path.
    const std::map<std::string, int>& touches() const { return _touches; }

private:
    void TapAnywhere();
    void DoubleTap();
    void TapTwoControls();
    void DragAControl();
    void HoldAndInterrupt();
    void Swipe();
    void TurnWheel();
    void PressBack();
    void LoseFocus();
    void Type();
    void Idle();
    void Stutter();
    void LeaveForHours();

    void TapAt(Vec2 point);
    void Steps(int fewest, int most);
    Vec2 AnyPoint();
    /// Where a press reaches a control or a piece; anywhere when there is none.
    Vec2 AnyControl();
    Vec2 AnyDropPoint();

    Playthrough& _play;
    std::map<std::string, int> _touches;
};

} // namespace ox::playtest
