/*
 * Links the battle HUD to the development tools. A menu button's number is passed on to the
 * development menu, and the test bench rearranges the HUD around its board. Outside development
 * mode clicks, reloads and test mode do nothing, while the binding runs in either case.
 */
#include "battle/board/grid/UnitGrid.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/BasePanel.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/hud/development/DevDeckPanel.h"
#include "battle/flow/hud/development/DevMenu.h"
#include "battle/flow/hud/development/DevOptionPanel.h"
#include "battle/flow/hud/development/InputPopup.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "foundations/common/DevLog.h"

namespace ox
{

namespace
{

/// On the test bench the menu and its button make way for the larger board.
constexpr Vec2 TestBenchTogglePos{198, -520};
constexpr Vec2 TestBenchMenuPos{0, -500};

} // namespace

void MainUI::OnClickDevMenu(int idx, bool force)
{
    if (!Constants::DEVELOPMENT_MODE())
        return;

    // Noting whether the popup was already open lets `force` confirm only a question raised by
    // this very click, with its suggested text as the answer. A popup that was open before is left
    // for the user.
    const bool wasAsking = inputPopup->IsActive();
    devMenu->Run(static_cast<DevMenu::Action>(idx));
    if (force && !wasAsking && inputPopup->IsActive())
        inputPopup->OnClickOk();
}

void MainUI::ReloadDevButtons()
{
    if (Constants::DEVELOPMENT_MODE())
        devMenu->Reload();
}

void MainUI::SetTestMode(int mode)
{
    if (!Constants::DEVELOPMENT_MODE())
        return;

    Scene_Game& game = *Scene_Game::Instance;
    if (!game.isTestMode())
        game.OpenTestBench();
    game.fieldGrid->ClearFocus();
    game.waitingGrid->ClearFocus();
    // The mode has to be set before `ReloadDevButtons`, because the menu picks the preference of
    // the enemy unit by it: mode 0 reads "SkillTestEnemyUnit", another mode "TestEnemyUnit".
    game.testMode = mode;

    startButton->SetActive(false);
    basePanel->StripForTestBench();
    devMenuToggle->node().anchoredPosition = TestBenchTogglePos;
    devMenu->node().anchoredPosition = TestBenchMenuPos;

    ShowToast(mode == 1 ? "전투 테스트" : "스킬 테스트");
    Utility::Log("SKILL TEST MODE ON");
    ReloadButtons(true);
    ReloadDevButtons();
}

void MainUI::BindDevelopment(Binder& bind)
{
    bind.Field("devMenu", devMenu);
    bind.Field("devMenuToggle", devMenuToggle);
    bind.Field("devOptionPanel", devOptionPanel);
    bind.Field("devDeckPanel", devDeckPanel);
    bind.Field("inputPopup", inputPopup);
    bind.Handler("OnClickDevMenu", &MainUI::HandleDevMenuClick);
}

} // namespace ox
