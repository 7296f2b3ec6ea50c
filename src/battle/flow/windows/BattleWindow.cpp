/*
 * Keeps the run's popupDisplayed flag in step with the window: Open sets it before the window
 * appears, and Dismiss clears it once the window is hidden.
 */
#include "battle/flow/windows/BattleWindow.h"

#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "engine/scene/Node.h"

namespace ox
{

Scene_Game& BattleWindow::run()
{
    return *Scene_Game::Instance;
}

MainUI& BattleWindow::hud()
{
    return *run().mainUI;
}

void BattleWindow::Open()
{
    run().popupDisplayed = true;
    hud().HideInfoPanels();
    node().SetAsLastSibling();
    SetActive(true);
}

void BattleWindow::Dismiss()
{
    SetActive(false);
    run().popupDisplayed = false;
}

} // namespace ox
