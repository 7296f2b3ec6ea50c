#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/windows/MerchantPanel.h"
#include "battle/units/GameUnit.h"
#include "bench/TimedGame.h"
#include "engine/ui/Button.h"
#include "support/game/Runs.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace ox::bench
{
namespace
{

/// Frames run at full speed; between two actions other threads get the time that a hasty player would leave them.
constexpr std::chrono::milliseconds Glance(300);

/// A walk through the game that notes the slowest frame of each thing it sees for the first time.
class Walk
{
public:
    explicit Walk(benchmark::UserCounters& figures) : _figures(figures) {}

    void ThroughEverything()
    {
        _game.LogInVeteran();
        _game.Restart();
        _game.OpenWindow();
        _game.Launch();
        LookAround(SceneName::Logo);
        LookAround(SceneName::Login);
        LookAround(SceneName::Lobby);
        ThroughLobby();
        ThroughRun();
        for (const auto& [scene, milliseconds] : _game.sceneLoads)
            _figures["load:" + scene] = milliseconds;
    }

private:
    /// The way there, such as a fade, runs at the game's own pace.
    void LookAround(const std::string& scene)
    {
        _game.paced = true;
        _game.WaitForScene(scene, 30);
        _game.paced = false;
        std::this_thread::sleep_for(Glance);
    }

    void ThroughLobby()
    {
        _game.RunFor(2);
        for (const char* button : {"ThemeButton", "EliteButton", "ProfileButton", "SettingsButton", "MissionButton",
                                   "PostButton", "HeartCounter"})
            OpenAndClose(button);
        Tap("DeckTab");
        Tap("Synergy[0]");
        _game.player.Tap("SynergyInfo");
        OpenAndClose("Slot0");
        Tap("ShopTab");
        OpenAndClose("Daily2");
        Tap("BuildingsTab");
        OpenAndClose("Building3");
        Tap("ArchiveTab");
        Tap("HomeTab");
    }

    void ThroughRun()
    {
        _game.paced = true;
        Runs::StartFromLobby(_game);
        LookAround(SceneName::Game);
        Scene_Game& run = *Scene_Game::Instance;
        Answer("OpeningAndSmith", [] {});
        _game.bot.WaitForPreparation();
        Tap("RandomHero");
        See("UnitInfo", [&] { _game.player.Tap(run.GetAllPlayerUnits().front()); });
        See("Pause", [&] { _game.player.Tap(run.mainUI->pauseButton); });
        _game.player.Tap("Pause/Continue");
        Answer("Devil", [&] { run.ShowDevil(); });
        Answer("Merchant", [&] { run.mainUI->merchantPanel->Show(2); });
        _game.bot.WaitForPreparation();
        See("Battle", [&] { _game.bot.PlayStage(); });
        Answer("Revive", [&] { run.SetLife(0, true); });
        See("Result", [&] { _game.bot.WaitForPreparation(); });
    }

    void See(const std::string& name, const std::function<void()>& open)
    {
        _game.ForgetTimings();
        open();
        _game.RunFor(1);
        _figures["open:" + name] = _game.frames.Max();
        std::this_thread::sleep_for(Glance);
    }

    void Tap(const std::string& button)
    {
        See(button, [&] { _game.player.Tap(button); });
    }

    void OpenAndClose(const std::string& button)
    {
        Tap(button);
        _game.player.Back();
        _game.RunFor(0.5f);
    }

    void Answer(const std::string& offer, const std::function<void()>& bringUp)
    {
        See(offer, [&] {
            bringUp();
            _game.bot.WaitForTurn();
        });
        _game.bot.Answer();
        _game.RunFor(1);
    }

    benchmark::UserCounters& _figures;
    TimedGame _game;
};

/// Fonts and shaped texts last as long as the program, so the figures hold only when this is the first to run.
void FirstSights(benchmark::State& state)
{
    for (auto _ : state)
        Walk(state.counters).ThroughEverything();
}
BENCHMARK(FirstSights)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ox::bench
