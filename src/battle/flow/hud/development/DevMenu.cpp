/*
 * Carries out the development menu's actions on the current run. `Reload` fills the four record
 * lists, restores the remembered choices and passes the two test units to the run. `Run` turns a
 * button's action into a game call, a question in the shared input popup or another window. Both
 * need a live game scene, and what is remembered goes through `ZorvPrefs` without the prefix.
 */
#include "battle/flow/hud/development/DevMenu.h"

#include "account/player/ZorvPrefs.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/hud/development/DevDeckPanel.h"
#include "battle/flow/hud/development/DevOptionPanel.h"
#include "battle/flow/hud/development/InputPopup.h"
#include "battle/flow/windows/MerchantPanel.h"
#include "battle/flow/windows/RandomItemPanel.h"
#include "battle/flow/windows/RevivePanel.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Dropdown.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceUnit.h"

#include <algorithm>

namespace ox
{

namespace
{

/// The menu's settings belong to the device, not to an account.
constexpr bool ApplyPrefix = false;
constexpr const char* OpenKey = "ShowDevMenu";
constexpr const char* MyUnitKey = "TestMyUnit";
constexpr const char* HeroKey = "DevLastHero";
constexpr const char* ItemKey = "DevLastItem";
constexpr int DefaultHero = 10000;
constexpr int DefaultItem = 100;

/// The options of the list of windows.
enum Window
{
    // The values have to match the order of the dropdown's options: `FirstSmith` is 3, the other
    // two tiers are 4 and 5, and `Revive` is 6.
    NoWindow,
    Devil,
    Merchant,
    FirstSmith,
    Revive = FirstSmith + 3,
};
constexpr int MerchantTier = 3;

/// The skill test keeps an enemy of its own.
const char* EnemyUnitKey()
{
    return Scene_Game::Instance->testMode == 0 ? "SkillTestEnemyUnit" : "TestEnemyUnit";
}

/// The list's choice, which is remembered.
int Take(const DevList& list, const char* key)
{
    // An empty list stores and returns -1.
    ZorvPrefs::SetInt(key, list.selectedId(), ApplyPrefix);
    return list.selectedId();
}

void JumpToStage(int stage)
{
    Scene_Game& game = *Scene_Game::Instance;
    game.SetStage(stage);
    // The old stage's enemies are cleared before the new stage is set up, so that none carry over.
    game.ClearEnemies();
    game.InitStage();
}

/// It may come before the battle, which must not be started on the empty field then.
void WinStage()
{
    Scene_Game& game = *Scene_Game::Instance;
    if (game.enemies.empty())
        return;
    // The HUD is put into its battle state first, with the start button off and any drag
    // cancelled. The flag has to be set before the enemies die, because `HandleStageEnd` reads it
    // to hand back without a delay or a camera move.
    game.mainUI->HandleStageStarted();
    game.skipCamChange = true;
    game.KillAllEnemy();
}

} // namespace

bool DevMenu::WasLeftOpen()
{
    return Constants::DEVELOPMENT_MODE() && ZorvPrefs::GetInt(OpenKey, 0, ApplyPrefix) == 1;
}

void DevMenu::Reload()
{
    std::vector<const ResourceUnit*> units = ResourceUnit::GetAll();
    myUnits.Fill(units, DevList::Label::IdAndName);
    heroes.Fill(units, DevList::Label::Name);
    items.Fill(ResourceItem::GetAll(), DevList::Label::Name);
    // Sorting waits until the lists in table order are filled. The enemy list then runs from the
    // highest type to the lowest, and by rising id within a type.
    std::ranges::sort(units, [](const ResourceUnit* a, const ResourceUnit* b) {
        return a->type != b->type ? a->type > b->type : a->id < b->id;
    });
    enemyUnits.Fill(units, DevList::Label::IdAndName);

    // Selecting comes after filling, because an id is looked up among the listed ones.
    myUnits.Select(ZorvPrefs::GetInt(MyUnitKey, DefaultHero, ApplyPrefix));
    enemyUnits.Select(ZorvPrefs::GetInt(EnemyUnitKey(), Board::OBSTACLE_ID, ApplyPrefix));
    heroes.Select(ZorvPrefs::GetInt(HeroKey, DefaultHero, ApplyPrefix));
    items.Select(ZorvPrefs::GetInt(ItemKey, DefaultItem, ApplyPrefix));
    // Read back from the lists, not from the preferences: a remembered id that is no longer listed
    // has fallen back to the first option.
    Scene_Game::Instance->testMyUnit = myUnits.selectedId();
    Scene_Game::Instance->testEnemyUnit = enemyUnits.selectedId();
}

void DevMenu::Run(Action action)
{
    Scene_Game& game = *Scene_Game::Instance;
    MainUI& hud = *game.mainUI;
    switch (action)
    {
    case Action::Toggle:
        SetActive(!IsActive());
        // Read after the switch, so 1 is stored for a menu that has just been opened and 0 for a
        // closed one.
        ZorvPrefs::SetInt(OpenKey, IsActive(), ApplyPrefix);
        break;
    case Action::AddGold:
        AskRemembered("얼마를 추가할까요?", "DevGold", "100", [&game](int gold) { game.AddGold(gold); });
        break;
    // Both actions win the current stage in the same way.
    case Action::KillEnemies:
    case Action::SkipStage:
        WinStage();
        break;
    case Action::SetStage:
        AskRemembered("스테이지 설정", "스테이지 설정", "", JumpToStage);
        break;
    case Action::SetLife:
        AskNumber("라이프 설정 (최대 3)", "3", [&game](int life) {
            game.SetLife(life, true);
            game.CheckLifeAnim();
        });
        break;
    case Action::SwitchTestBench:
        // Alternates between the two modes: 0 leads to 1, and 1 back to 0.
        hud.SetTestMode((game.testMode + 1) % 2);
        SetActive(true);
        break;
    case Action::TakeTestUnits:
        TakeTestUnits();
        break;
    case Action::AddHero:
        game.AddUnitToWaitings(Take(heroes, HeroKey), 1);
        break;
    case Action::AddItem:
        game.GetItem(Take(items, ItemKey));
        break;
    case Action::LoseRun:
        game.HandleGameEnd(false);
        break;
    case Action::WinRun:
        // The run first jumps to the stage whose number equals the count of stages, 20 of 20 for
        // example, and is won from there.
        JumpToStage(static_cast<int>(game.resStages().size()));
        game.HandleGameEnd(true);
        break;
    case Action::Options:
        hud.devOptionPanel->SetActive(!hud.devOptionPanel->IsActive());
        break;
    case Action::Deck:
        hud.devDeckPanel->Show();
        break;
    case Action::SetTheme:
        AskRemembered("챕터 설정", "챕터 설정", "1", [&game](int theme) { game.SetTheme(theme); });
        break;
    case Action::OpenWindow:
        OpenChosenWindow();
        break;
    }
}

void DevMenu::AskNumber(const std::string& question, const std::string& suggestion, std::function<void(int)> action)
{
    const auto onAnswer = [action = std::move(action)](const std::string& answer) {
        // The popup has already closed by now, so after an answer that is no number the action
        // must be chosen again.
        if (const std::optional<int> number = ParseInt(answer))
            action(*number);
    };
    // The questions share one popup, so a new question replaces the text and callback of one still
    // open.
    Scene_Game::Instance->mainUI->inputPopup->Show(question, {this, onAnswer}).SetDefaultText(suggestion);
}

void DevMenu::AskRemembered(const std::string& question, const std::string& key, const std::string& firstSuggestion,
                            std::function<void(int)> action)
{
    // The remembered answer is read when the question is asked. Only a parsed number is stored,
    // just before the action runs, so a rejected answer leaves the old suggestion in place.
    AskNumber(question, ZorvPrefs::GetString(key, firstSuggestion, ApplyPrefix), [key, action](int number) {
        ZorvPrefs::SetString(key, ToString(number), ApplyPrefix);
        action(number);
    });
}

void DevMenu::TakeTestUnits()
{
    Scene_Game::Instance->testMyUnit = Take(myUnits, MyUnitKey);
    Scene_Game::Instance->testEnemyUnit = Take(enemyUnits, EnemyUnitKey());
}

void DevMenu::OpenChosenWindow()
{
    const int choice = windows->value();
    // Going back to the empty option lets the same window be chosen twice in a row, and doing so
    // without notifying keeps the reset from counting as a choice.
    windows->SetValueWithoutNotify(NoWindow);

    MainUI& hud = *Scene_Game::Instance->mainUI;
    // Choices 3 to 5 reach the last branch, where 4 gives tier 4 - 3 + 1 = 2.
    if (choice == Devil)
        Scene_Game::Instance->ShowDevil();
    else if (choice == Merchant)
        hud.merchantPanel->Show(MerchantTier);
    else if (choice == Revive)
        hud.revivePanel->Show({}, true, true);
    else if (choice != NoWindow)
        hud.randomItemPanel->Show(choice - FirstSmith + 1);
}

void DevMenu::Bind(Binder& bind)
{
    // Only the dropdowns are bound here; the lists have no ids until `Reload` fills them.
    bind.Field("myUnits", myUnits.dropdown);
    bind.Field("enemyUnits", enemyUnits.dropdown);
    bind.Field("heroes", heroes.dropdown);
    bind.Field("items", items.dropdown);
    bind.Field("windows", windows);
}

} // namespace ox
