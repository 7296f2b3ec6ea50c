#pragma once

#include "engine/core/Math.h"

namespace ox
{

enum class TouchPhase
{
    Began = 0,
    Moved = 1,
    Ended = 3,
};

/// Hears the touches that a camera takes.
class TouchListener
{
public:
    /// `pt` is a world point. There is one pointer, and its id is 0.
    virtual void OnTouch(TouchPhase phase, Vec2 pt, int touchId) = 0;

protected:
    ~TouchListener() = default;
};

} // namespace ox
