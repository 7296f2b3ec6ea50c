#pragma once

#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/units/GameUnit.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "foundations/common/Collections.h"
#include "support/game/Bot.h"
#include "support/game/GameFixture.h"
#include "support/game/Runs.h"

#include <gmock/gmock.h>

namespace ox
{

/// A test in the real battle scene, against the local server.
class RunFixture : public GameFixture
{
public:
    using Turn = Bot::Turn;
    static constexpr int Knight = 10000;
    static constexpr int Archer = 10040;

    static Scene_Game& game() { return *Scene_Game::Instance; }
    static MainUI& hud() { return *game().mainUI; }
    static SaveGameData Saved() { return SavedRun::Read().value(); }
    static int TimesHeard(const std::string& sound) { return Utility::GetCount(Audio::history(), sound); }
    static SaveUnitData UnitAt(Vec2Int cell, int id, int level = 1)
    {
        return {id, level, 0, GridMap::GetPosition(cell)};
    }

    /// Logs in unless the test has, and plays the opening.
    void BeginRun(const Runs::SetUp& setUp = {})
    {
        if (!manager().logined)
            LogIn();
        Runs::Start(*this, setUp);
        bot.WaitForPreparation();
    }

    /// A run with one knight on the field, changed by `edit`, in front of that stage's own enemies.
    void BeginAtStage(int stage, const std::function<void(SaveGameData&)>& edit = {}, const Runs::SetUp& setUp = {})
    {
        BeginRun(setUp);
        GoToStage(stage, edit);
    }

    /// Takes the run that has begun to that stage, with one knight on the field, changed by `edit`.
    void GoToStage(int stage, const std::function<void(SaveGameData&)>& edit = {})
    {
        Runs::Resume(*this, [&](SaveGameData& run) {
            run.stage = stage;
            run.fieldUnits = {UnitAt({3, 3}, Knight)};
            if (edit)
                edit(run);
        });
        game().ClearEnemies();
        game().InitStage();
        RunFor(2);
    }

    /// Each starts the battle and decides it at once.
    void Win() { Decide(game().enemies); }
    void Lose() { Decide(game().fieldUnits); }

    Bot bot{player};

private:
    void Decide(const UnitList& losers)
    {
        bot.StartBattle();
        for (const auto& unit : UnitList(losers))
            unit->Die(false, false);
    }
};

} // namespace ox
