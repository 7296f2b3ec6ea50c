/*
 * Keeps one clock, reached through Process, that Advance moves on; the getters only read what the
 * last call stored, so delta times and totals hold still between calls.
 */
#include "engine/core/Time.h"

#include "engine/core/Process.h"

#include <algorithm>

namespace ox
{
namespace
{

/// Seconds. The game does not try to catch up with a longer stall.
constexpr float LongestFrame = 1.0f / 3;

struct Clock
{
    float delta = 0;
    float realDelta = 0;
    double time = 0;
    double realTime = 0;
    std::int64_t frame = 0;
    float scale = 1;
};

Clock& TheClock()
{
    return Process::Get<Clock>();
}

} // namespace

float Time::deltaTime()
{
    return TheClock().delta;
}

float Time::realDeltaTime()
{
    return TheClock().realDelta;
}

double Time::time()
{
    return TheClock().time;
}

double Time::realTime()
{
    return TheClock().realTime;
}

std::int64_t Time::frameCount()
{
    return TheClock().frame;
}

float Time::timeScale()
{
    return TheClock().scale;
}

void Time::SetTimeScale(float scale)
{
    // A negative scale becomes 0, which halts game time while frames and real time go on.
    TheClock().scale = std::max(scale, 0.0f);
}

void Time::Advance(float realSeconds)
{
    Clock& clock = TheClock();
    clock.realDelta = realSeconds;
    // The cap comes before the scale: 2 s at scale 0.5 adds about 0.167 s.
    clock.delta = std::min(realSeconds, LongestFrame) * clock.scale;
    clock.time += clock.delta;
    clock.realTime += realSeconds;
    ++clock.frame;
}

} // namespace ox
