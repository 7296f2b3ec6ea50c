#pragma once

#include <cstdint>

namespace ox
{

/// The frame clock, in seconds. Game time follows the time scale; real time does not.
class Time
{
public:
    static float deltaTime();
    static float realDeltaTime();
    static double time();
    static double realTime();
    static std::int64_t frameCount();

    static float timeScale();
    /// Takes effect from the next frame.
    static void SetTimeScale(float scale);

    /// Begins a frame that is `realSeconds` later than the last.
    static void Advance(float realSeconds);
};

} // namespace ox
