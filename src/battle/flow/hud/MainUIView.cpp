/*
 * Moves the battle HUD between the preparation and battle views. After each frame's updates the
 * base panel is placed by the camera's height, the sell area follows the dragged unit, and a
 * finished stage is handed back once the camera rests. `HandleStageEnd` starts that camera move
 * and leaves its result in `_pendingHandBack`, which is used up when the move stops or the next
 * stage starts.
 */
#include "battle/board/DragUnit.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/items/ItemUnit.h"
#include "battle/board/view/TouchCamera2.h"
#include "battle/flow/IBattleTutorial.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/BasePanel.h"
#include "battle/flow/hud/DealMeterPanel.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/hud/development/DevMenu.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "foundations/common/Nodes.h"
#include "foundations/common/WorkTimer.h"

#include <utility>

namespace ox
{

namespace
{

constexpr float CameraZ = -2000;
constexpr float CameraMoveSeconds = 1;

} // namespace

void MainUI::LateUpdate()
{
    if (!Scene_Game::Instance)
        return;

    FollowCamera();
    FollowDrag();
    // A move counts as over when it has ended or been killed, so a touch that stops the camera
    // also brings the hand-back forward.
    if (!_cameraMove.IsActive())
        FinishPendingHandBack();
}

void MainUI::FollowCamera()
{
    const float height = Scene_Game::Instance->mainCam->node().localPosition().y;
    // The panel follows the camera itself instead of a tween of its own, so the two stay together
    // even when a move is stopped. With the camera halfway between the two heights the ratio is
    // 0.5, and the panel stands midway too.
    const float ratio = InverseLerp(camPositions[PreparationView], camPositions[BattleView], height);
    basePanelTransform->anchoredPosition = {0, Lerp(basePanelPos[PreparationView], basePanelPos[BattleView], ratio)};
    basePanel->SetPositionRatio(ratio);
}

/// Offers to buy a hero that is held over the stage bar. Items are not for sale.
void MainUI::FollowDrag()
{
    // The background catches the pointer only during a drag, so at other times it does not block
    // touches.
    basePanelBG->raycastTarget = static_cast<bool>(_dragUnit);
    if (!_dragUnit || _camPosition != PreparationView || _dragUnit->me.As<ItemUnit>())
        return;

    if (Utility::IsPointerOver(basePanelBG->node()))
        ShowSellArea();
    else
        HideSellArea();
}

void MainUI::SetCamPosition(int camPos, bool force)
{
    // The new view is stored first, and the old one tells whether anything changes. The camera is
    // moved in either case, since a touch may have stopped it short of this view.
    const bool changes = std::exchange(_camPosition, camPos) != camPos;
    Node& camera = Scene_Game::Instance->mainCam->node();
    const float height = camPositions.at(camPos);
    _cameraMove.Kill();
    if (force)
        camera.SetLocalPosition(Vec3(0, height, CameraZ));
    else
        _cameraMove = Tweens::MoveLocalY(camera, height, CameraMoveSeconds).SetEase(Ease::OutExpo);

    if (!changes)
        return;
    HideInfoPanels();
    // Hiding the menu for the battle leaves its preference alone, so it comes back with the
    // preparation view if it was open.
    devMenu->SetActive(camPos == PreparationView && DevMenu::WasLeftOpen());
    dealMeterPanel->SetToggleButtonPos(camPos == PreparationView);
}

void MainUI::OnTouch(TouchPhase phase, Vec2, int)
{
    if (phase == TouchPhase::Began)
        _cameraMove.Kill();
}

void MainUI::SetCurrentDragUnit(DragUnit* dragUnit)
{
    _dragUnit = dragUnit;
    if (dragUnit)
        return;

    Scene_Game& game = *Scene_Game::Instance;
    game.fieldGrid->ClearFocus();
    game.waitingGrid->ClearFocus();
    HideSellArea();
    game.CheckPopItemQueue();
}

void MainUI::CancelDrag()
{
    if (!_dragUnit)
        return;

    _dragUnit->Cancel();
    SetCurrentDragUnit(nullptr);
}

void MainUI::ShowSellArea()
{
    sellArea->SetActive(true);
    // Needs a dragged unit; `FollowDrag` has checked for one before it calls this.
    sellAreaText->text = Format("+{0}", Board::GetSellPrice(_dragUnit->me->level()));
}

void MainUI::HideSellArea()
{
    sellArea->SetActive(false);
}

Node* MainUI::GetShownSellPoint()
{
    return sellArea->IsRunning() ? &sellPoint->node() : nullptr;
}

void MainUI::HandleStageStarted()
{
    // This comes first because `HandBack` makes units draggable and shows the sub start button;
    // run later, it would undo the steps below.
    FinishPendingHandBack();
    startButton->interactable = false;
    CancelDrag();
    basePanel->ShowSubStartButton(false);
}

void MainUI::HandleStageEnd(bool win, float delay)
{
    // The flag holds for one stage end only. A delay of 0 also means that the camera stays where
    // it is and the hand-back follows without waiting for a move.
    if (std::exchange(Scene_Game::Instance->skipCamChange, false))
        delay = 0;

    WorkTimer::Do(this, delay, [this, win, movesCamera = delay > 0] {
        if (!Scene_Game::Instance->isTutorial())
            startButton->interactable = true;

        if (movesCamera && _camPosition != PreparationView)
        {
            SetCamPosition(PreparationView, false);
            _pendingHandBack = win;
        }
        else
        {
            HandBack(win);
        }
    });
}

void MainUI::FinishPendingHandBack()
{
    // Emptying the optional first means a result is handed back once. A stored false is a lost
    // stage, not an absent result.
    if (const std::optional<bool> win = std::exchange(_pendingHandBack, std::nullopt))
        HandBack(*win);
}

void MainUI::HandBack(bool win)
{
    Scene_Game& game = *Scene_Game::Instance;
    game.touchCamera->SetEnabled(!tutorialPanel || !tutorialPanel->IsShown());
    for (const Ref<GameUnit>& unit : game.fieldUnits)
        unit->SetDraggable(true);
    basePanel->ShowSubStartButton(true);
    basePanel->SetReward(game.curStage(), win);
}

} // namespace ox
