#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/window/GameWindow.h"
#include "engine/platform/Application.h"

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
constexpr int MinimizedFrameRate = 10;
/// After a longer stall, such as the machine's sleep, the game goes on from where it was.
constexpr float LongestFrameSeconds = 0.25f;

Clock::duration FramePeriod(const GameWindow& window)
{
    const int limit = window.IsMinimized() ? MinimizedFrameRate : MaxFrameRate;
    const int target = Application::targetFrameRate();
    return Clock::duration(std::chrono::seconds(1)) / (target > 0 ? std::min(target, limit) : limit);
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

        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + FramePeriod(window), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

} // namespace ox
