/*
 * Brings the game into a repeatable heavy state and times its frames. The simulation's waiting and
 * running go through RunFrame, which times the step, draws if a window is open, notes scene loads
 * and may sleep to keep the pace. ReachBusiestBattle builds on that: it logs in, starts a run,
 * resumes it with an edited save and fights until the game's time scale is high enough.
 */
#include "bench/TimedGame.h"

#include "battle/flow/Scene_Game.h"
#include "battle/units/GameUnit.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "foundations/data/ResourceUnit.h"
#include "support/game/Runs.h"

#include <chrono>
#include <thread>

namespace ox::bench
{
namespace
{

constexpr int CardLevel = 10;
constexpr int LastTheme = 3;
/// The last stage before the final boss, with the most enemies that the elite settings give.
constexpr int FullestStage = 19;
constexpr std::array MostEnemies{2, 0, 0, 0};
/// One of each hero, in more slots than a run's silver buys.
constexpr int HeroCount = 12;
constexpr int FirstHero = 10000;
constexpr int HeroIdStep = 10;
constexpr int HeroLevel = 5;
constexpr std::array Equipment{103, 123, 133};
constexpr float LateOvertimeSpeed = 3;
constexpr int EndlessHp = 10'000'000;

void FillField(SaveGameData& run)
{
    run.stage = FullestStage;
    // Slot and slotBonus then add up to the 12 heroes: with a bonus of 2, slot becomes 10.
    run.slot = HeroCount - run.slotBonus;
    run.obstacles.clear();
    run.fieldUnits.clear();
    for (int i = 0; i < HeroCount; ++i)
    {
        // Fills rows from 3 downwards: hero 0 stands at (0, 3), and the hero numbered
        // GridMap::Width opens row 2.
        const Vec2Int cell(i % GridMap::Width, 3 - i / GridMap::Width);
        SaveUnitData& hero = run.fieldUnits.emplace_back(
            SaveUnitData{FirstHero + i * HeroIdStep, HeroLevel, 0, GridMap::GetPosition(cell)});
        for (const int item : Equipment)
            hero.items.push_back({item});
    }
}

void KeepEverybodyAlive()
{
    // Summoned units are left out and can still die. The others start each step with full hit
    // points, so only a loss of all ten million within one step could kill them.
    for (const auto& unit : Board::Instance->GetAllFieldUnits([](const GameUnit& unit) { return !unit.isSummoned; }))
        unit->hp = unit->maxHp = EndlessHp;
}

} // namespace

void TimedGame::LogInVeteran()
{
    LogIn({.edit = [](server::Account& account) {
        account.bestClearedTheme = LastTheme;
        account.buildingLevels = {5, 0, 10, 0, 0, 0};
        account.buildingPoint = 15;
        account.gold = account.cash = 10'000;
        // Adds just the heroes that are missing, from 10000 to 10110 in steps of 10, so no card is
        // there twice. The loop after it then levels old and new cards alike.
        for (int i = 0; i < HeroCount; ++i)
            if (const int hero = FirstHero + i * HeroIdStep; !account.Owns(hero))
                account.cards.push_back({hero});
        for (server::Card& card : account.cards)
            card.level = CardLevel;
    }});
}

void TimedGame::OpenWindow()
{
    _window.emplace();
    Audio::OpenDevice();
}

void TimedGame::ReachBusiestBattle()
{
    LogInVeteran();
    Runs::Start(*this, {.theme = LastTheme, .eliteLevels = MostEnemies});
    bot.WaitForPreparation();
    Runs::Resume(*this, FillField);
    Scene_Game::Instance->ClearEnemies();
    Scene_Game::Instance->InitStage();
    RunFor(3);

    // Set before the battle starts, so that no frame of the fight runs without the refill.
    _isEndless = true;
    bot.StartBattle();
    player.WaitUntil([] { return Time::timeScale() >= LateOvertimeSpeed; }, 120, "late overtime");
}

// Keeps sceneLoads and a scene still starting, so a load that spans the call is counted in full.
void TimedGame::ForgetTimings()
{
    logic.clear();
    frames.clear();
}

void TimedGame::RunFrame(float seconds)
{
    const auto start = std::chrono::steady_clock::now();
    if (_isEndless)
        KeepEverybodyAlive();

    // The refill above stays outside the stopwatch. Both lists grow by one entry a frame, so they
    // keep the same length.
    logic.push_back(MillisecondsOf([&] { Simulation::RunFrame(seconds); }));
    const bool draws = _window && Time::frameCount() % drawEvery == 0;
    frames.push_back(logic.back() + (draws ? MillisecondsOf([&] { _window->Draw(); }) : 0));

    // The scene noted by the last frame must be taken before a new one is noted, or the loading
    // frame would count twice. A scene first seen in a frame of 80 ms, followed by one of 20 ms,
    // ends at 100 ms.
    if (const auto scene = std::exchange(_startingScene, std::nullopt))
        sceneLoads[*scene] += frames.back();
    if (!Scene::name().empty() && sceneLoads.try_emplace(Scene::name(), frames.back()).second)
        _startingScene = Scene::name();
    // Counts from the start of the frame, so work uses up part of the wait: at 60 frames a second,
    // 10 ms of work leaves about 6.7 ms of sleep, and a frame over its time does not sleep.
    if (paced)
        std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / Application::targetFrameRate()));
}

} // namespace ox::bench
