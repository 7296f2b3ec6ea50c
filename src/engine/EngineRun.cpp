#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/window/GameWindow.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace ox
{
namespace
{

using Clock = std::chrono::steady_clock;

constexpr int MaxFrameRate = 60;
/// The time between the frames of a window that is still, or minimised, unless the player does something: a tenth of a
/// second, within which a change that nothing the player did caused, such as a countdown's next second, still reads as
/// at once. Each still frame costs its scene's updates and a look at whether the picture changed.
constexpr int StillPauseMilliseconds = 100;
/// After a longer stall, such as the machine's sleep, the game goes on from where it was.
constexpr float LongestFrameSeconds = 0.25f;

Clock::duration FramePeriod()
{
    return Clock::duration(std::chrono::seconds(1)) / std::min(Application::targetFrameRate(), MaxFrameRate);
}

} // namespace

void Engine::Run()
{
    GameWindow window;
    Audio::OpenDevice();

    Clock::time_point lastStart = Clock::now();
    Clock::time_point due = lastStart;
    while (!Application::quitRequested())
    {
        const Clock::time_point start = Clock::now();
        const std::chrono::duration<float> elapsed = start - std::exchange(lastStart, start);
        window.PollEvents();
        Step(std::min(elapsed.count(), LongestFrameSeconds));
        window.Draw();

        if (window.IsIdle() && Http::pendingCount() == 0)
            window.WaitForEvent(StillPauseMilliseconds);

        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + FramePeriod(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

} // namespace ox
