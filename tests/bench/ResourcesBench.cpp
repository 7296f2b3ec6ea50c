#include "battle/flow/Scene_Game.h"
#include "bench/TimedGame.h"
#include "engine/platform/Application.h"
#include "support/game/Runs.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <vector>

namespace ox::bench
{
namespace
{

/// A line of /proc/self/status, in MiB.
double Memory(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("The system does not tell the memory in use");
}

/// Whole runs through all the chapters and back to the lobby, with window, sound and server in the one process. Each
/// begins at the lobby's start button, as a player's does, through the lobby's fade at its own pace, during which the
/// battle is made ready. Growth counts from the fourth run, by when every map has been seen.
void MemoryOverRuns(benchmark::State& state)
{
    constexpr int Themes = 3;
    TimedGame game;
    game.drawEvery = 15;
    game.LogInVeteran();
    game.OpenWindow();
    game.LoadScene(SceneName::Lobby);
    game.RunFor(2);

    std::vector<double> afterRun;
    for (auto _ : state)
        for (int run = 0; run < state.range(); ++run)
        {
            game.EditAccount([](server::Account& account) { account.heart = 10; });
            game.paced = true;
            Runs::StartFromLobby(game, run % Themes + 1);
            game.paced = false;
            game.bot.PlayRun();
            game.bot.LeaveResult();
            game.RunFor(3);
            game.ForgetTimings();
            afterRun.push_back(Memory("VmRSS:"));
            state.counters["after_run_" + std::to_string(run + 1)] = afterRun.back();
        }
    state.counters["peak_mib"] = Memory("VmHWM:");
    state.counters["growth_mib"] = afterRun.back() - afterRun[std::min<std::size_t>(Themes, afterRun.size() - 1)];
}
BENCHMARK(MemoryOverRuns)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

/// Leaves the game alone in the program's own loop, and notes the percent of one core that all its threads take. It is
/// the median of several windows, so that a burst of other work on the machine does not decide it; each window holds
/// what the scene does now and then, such as looking for new nodes to make ready every 30 frames, 3 s at 10 a second.
void MeasureIdling(
    benchmark::State& state, TimedGame& game, const std::function<void()>& onceOpen = [] {})
{
    // A scene makes its windows ready ahead in its first seconds.
    constexpr float SettlingSeconds = 8;
    constexpr int Windows = 5;
    constexpr float WindowSeconds = 3;
    using Clock = std::chrono::steady_clock;

    struct Mark
    {
        std::clock_t processor;
        Clock::time_point wall;
    };
    std::vector<Mark> marks;
    const auto mark = [&marks] { marks.push_back({std::clock(), Clock::now()}); };
    const auto percent = [](const Mark& from, const Mark& to) {
        const double processorSeconds = static_cast<double>(to.processor - from.processor) / CLOCKS_PER_SEC;
        return 100 * processorSeconds / std::chrono::duration<double>(to.wall - from.wall).count();
    };

    Sequence windows = Sequence(Owner::Process()).AppendCallback(onceOpen).AppendInterval(SettlingSeconds);
    for (int window = 0; window < Windows; ++window)
        windows = windows.AppendCallback(mark).AppendInterval(WindowSeconds);
    windows.AppendCallback([&] {
        mark();
        std::vector<double> percents;
        for (std::size_t i = 1; i < marks.size(); ++i)
            percents.push_back(percent(marks[i - 1], marks[i]));
        std::ranges::sort(percents);
        state.counters["percent"] = percents[percents.size() / 2];
        state.counters["lowest_percent"] = percents.front();
        state.counters["highest_percent"] = percents.back();
        state.counters["mean_percent"] = percent(marks.front(), marks.back());
        Application::Quit();
    });
    for (auto _ : state)
        game.RunInRealTime();
}

void OpenLobby(TimedGame& game, const char* tab)
{
    game.LogInVeteran();
    game.LoadScene(SceneName::Lobby);
    game.RunFor(2);
    game.player.Tap(tab);
    game.RunFor(2);
}

void IdleInLobby(benchmark::State& state, const char* tab)
{
    TimedGame game;
    OpenLobby(game, tab);
    MeasureIdling(state, game);
}
BENCHMARK_CAPTURE(IdleInLobby, Shop, "ShopTab")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleInLobby, Deck, "DeckTab")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleInLobby, Home, "HomeTab")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleInLobby, Buildings, "BuildingsTab")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleInLobby, Archive, "ArchiveTab")->Iterations(1)->Unit(benchmark::kSecond);

/// Without a window manager nothing can be minimised; the game treats a hidden window alike.
void HideWindow()
{
    // SDL numbers windows from 1, and makes some of its own while it starts.
    constexpr Uint32 LastWindowId = 1000;
    for (Uint32 id = 1; id <= LastWindowId; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            SDL_HideWindow(window);
}

void IdleMinimized(benchmark::State& state)
{
    TimedGame game;
    OpenLobby(game, "HomeTab");
    MeasureIdling(state, game, HideWindow);
}
BENCHMARK(IdleMinimized)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace ox::bench
