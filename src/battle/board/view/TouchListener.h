#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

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

/// It takes a copy, since a listener may leave the list while it is being told.
inline void TellListeners(std::vector<Ref<TouchListener>> listeners, TouchPhase phase, Vec2 worldPoint)
{
    for (const Ref<TouchListener>& listener : listeners)
        if (listener)
            listener->OnTouch(phase, worldPoint, 0);
}

} // namespace ox
