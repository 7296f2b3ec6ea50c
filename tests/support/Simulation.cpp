/*
 * Drives the engine one frame at a time and moves a virtual wall clock along with it.
 */
#include "support/Simulation.h"

#include "engine/core/DateTime.h"
#include "engine/platform/Http.h"

#include <cmath>

namespace ox
{

Simulation::Simulation(std::uint64_t seed) : _options{.dataDir = _folder.path(), .seed = seed}
{
    // The clock is set before the engine starts, and released after it ends, so that the engine
    // runs wholly on virtual time.
    WallClock::Set(*DateTime::Parse("2030-03-04T09:00:00Z"));
    _engine.emplace(_options);
}

Simulation::~Simulation()
{
    _engine.reset();
    WallClock::Release();
}

void Simulation::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        StepBy(FrameSeconds);
}

void Simulation::StepBy(float seconds)
{
    Http::Settle();
    // A frame of 1/60 s is no whole number of milliseconds. The remainder is carried into the next
    // frame, or the clock would drift away from the frames.
    const TimeSpan passed = TimeSpan::FromSeconds(_owedToWallClock += seconds);
    _owedToWallClock -= passed.totalSeconds();
    WallClock::Advance(passed);
    RunFrame(seconds);
}

void Simulation::RunFor(float seconds)
{
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void Simulation::Restart()
{
    // A new seed, such as 2 after 1, keeps the restarted engine from repeating the random numbers
    // of the last run.
    ++*_options.seed;
    // emplace destroys the old engine before it constructs the new one, so the two never share the
    // data folder.
    _engine.emplace(_options);
}

} // namespace ox
