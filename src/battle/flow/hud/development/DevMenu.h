#pragma once

#include "battle/flow/hud/development/DevList.h"
#include "engine/scene/Component.h"

#include <functional>

namespace ox
{

/// The battle's development menu. What is typed or chosen in it is remembered on the device.
class DevMenu : public Component
{
public:
    /// The numbers by which the file's buttons call `MainUI.OnClickDevMenu`.
    enum class Action
    {
        Toggle = -1,
        AddGold,
        KillEnemies,
        SkipStage,
        SetStage = 4,
        SetLife,
        SwitchTestBench,
        TakeTestUnits,
        AddHero,
        AddItem,
        LoseRun,
        WinRun,
        Options,
        Deck,
        SetTheme,
        OpenWindow,
    };

    /// The units that the test bench places, and what the menu hands out.
    DevList myUnits;
    DevList enemyUnits;
    DevList heroes;
    DevList items;
    /// Nothing, devil, merchant, the smith's three tiers, revive.
    Ref<Dropdown> windows;

    /// Never outside development mode.
    static bool WasLeftOpen();

    /// Fills the lists, and tells the run which units the test bench places.
    void Reload();
    void Run(Action action);

    void Bind(Binder& bind) override;

private:
    /// An answer that is no number is ignored.
    void AskNumber(const std::string& question, const std::string& suggestion, std::function<void(int)> action);
    /// The same, suggesting what was last answered under `key`.
    void AskRemembered(const std::string& question, const std::string& key, const std::string& firstSuggestion,
                       std::function<void(int)> action);
    void TakeTestUnits();
    void OpenChosenWindow();
};

} // namespace ox
