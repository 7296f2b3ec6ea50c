#include "battle/flow/Scene_Game.h"
#include "bench/TimedGame.h"
#include "support/game/Runs.h"

#include <benchmark/benchmark.h>

namespace ox::bench
{
namespace
{

constexpr int BattleFrames = 3600;

/// Everything but drawing. Growth is the last tenth of a very long battle against the first, by their medians.
void BusiestBattle(benchmark::State& state)
{
    TimedGame game;
    game.ReachBusiestBattle();
    game.ForgetTimings();
    for (auto _ : state)
        game.Step();

    const Timings& logic = game.logic;
    const Timings early{{logic.begin(), logic.begin() + BattleFrames / 10}};
    const Timings late{{logic.end() - BattleFrames / 10, logic.end()}};
    state.counters["mean_ms"] = logic.Mean();
    state.counters["p99_ms"] = logic.Percentile(99);
    state.counters["growth"] = late.Percentile(50) / early.Percentile(50);
    state.counters["units"] = static_cast<double>(Board::Instance->fieldUnits.size() + Board::Instance->enemies.size());
}
BENCHMARK(BusiestBattle)->Iterations(BattleFrames)->Unit(benchmark::kMillisecond);

/// The bot plays the first chapter without a window; its own thinking counts too.
void WholeRun(benchmark::State& state)
{
    for (auto _ : state)
    {
        TimedGame game;
        game.LogInVeteran();
        Runs::Start(game);
        game.bot.PlayRun();
        if (!Scene_Game::Instance->isFinalStage())
            throw std::runtime_error("The bot lost early, so the run was not whole");
        state.counters["stages"] = Board::Instance->stage();
        state.counters["frames"] = static_cast<double>(game.frames.size());
    }
}
BENCHMARK(WholeRun)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ox::bench
