/*
 * Picks the lesson for the current stage, hands out the scripted heroes and holds the switches
 * that lock or open the battle's controls. StartTutorial locks the controls first, then lets one
 * Teach method fill in its pages; that script opens what its pages need as it goes on, and Hide
 * ends it. The switches write straight to the scene and HUD singletons, so both must exist before
 * a lesson starts.
 */
#include "services/tutorials/IngameTutorialPanel.h"

#include "battle/board/view/TouchCamera2.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/DealMeterPanel.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/windows/PausePanel.h"
#include "engine/graphics/Canvas.h"
#include "engine/ui/Button.h"

namespace ox
{

void IngameTutorialPanel::StartTutorial()
{
    BeginScript({});
    // Pages receive the function itself and not its result, so the pieces can be read from the
    // board as it is when a page needs them.
    for (const Pages* pages : {&steps1, &steps2, &steps3, &steps4_1, &steps4_2, &steps5})
        for (const Ref<TutorialStep>& page : *pages)
            page->pieces = BoardPieces;
    BlockLaycast(true);
    SetStartButton(false);
    SetTouchCamera(false);
    SetUnitSell(false);
    SetTutorialUI();

    const int stage = Scene_Game::Instance->stage();
    const int life = Scene_Game::Instance->life();
    if (stage == 1)
        TeachFirstBattle();
    else if (stage == 2)
        TeachPlacing();
    else if (stage == 3)
        TeachScouting();
    else if (stage == 4)
    {
        BlockLaycast(false);
        // Full life means that no try has been lost yet. After a defeat life is below MaxLife, and
        // the same stage teaches skills instead.
        life == Scene_Game::MaxLife ? TeachItemsAndMerging() : TeachSkills();
    }
    else if (stage == 5 && life > 1)
        TeachItemFusion();
}

int IngameTutorialPanel::GetHero()
{
    // The last entry is not popped, so front() stays valid. With the ten ids of the default queue,
    // nine calls pop one each, and from the tenth on the answer is 10000.
    const int hero = heroQueue.front();
    if (heroQueue.size() > 1)
        heroQueue.pop_front();
    return hero;
}

void IngameTutorialPanel::Hide()
{
    EndScript();
    BlockLaycast(false);
    SetTouchCamera(true);
    SetFieldTouch(true);
    SetStartButton(true);
    if (curStep())
        curStep()->SetActive(false);
}

void IngameTutorialPanel::SetTouchCamera(bool set)
{
    Scene_Game::Instance->touchCamera->SetEnabled(set);
}

void IngameTutorialPanel::SetFieldTouch(bool set)
{
    Scene_Game::Instance->gameCanvasGroup->blocksRaycasts = set;
}

void IngameTutorialPanel::SetStartButton(bool set)
{
    MainUI::Instance->startButton->interactable = set;
}

void IngameTutorialPanel::SetUnitSell(bool set)
{
    MainUI::Instance->basePanelBG->SetEnabled(set);
}

void IngameTutorialPanel::SetTutorialUI()
{
    MainUI& hud = *MainUI::Instance;
    if (hud.skipTutorialPanel->IsActive())
        hud.skipTutorialPanel->OnClickClose();
    hud.pauseButton->SetActive(false);
    hud.dealMeterPanel->SetActive(false);
    hud.tutorialPauseButton->SetActive(true);
}

void IngameTutorialPanel::Bind(Binder& bind)
{
    TutorialPanel::Bind(bind);
    // Each count is one more than the highest page that the script fills: steps1 uses Page(0) to
    // Page(5), so it needs six.
    BindPages(bind, "steps1", steps1, 6);
    BindPages(bind, "steps2", steps2, 5);
    BindPages(bind, "steps3", steps3, 4);
    BindPages(bind, "steps4_1", steps4_1, 6);
    BindPages(bind, "steps4_2", steps4_2, 6);
    BindPages(bind, "steps5", steps5, 7);
}

} // namespace ox
