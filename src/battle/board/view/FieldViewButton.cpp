#include "battle/board/view/FieldViewButton.h"

#include "battle/board/Board.h"
#include "battle/units/GameUnit.h"
#include "battle/units/buffs/BuffPanel.h"
#include "engine/animation/Tweens.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Binder.h"

#include <utility>

namespace ox
{
namespace
{

/// The camera that sees bench and field at once.
constexpr float OverviewHeight = 860;
constexpr float OverviewSize = 470;

constexpr float ButtonFadeSeconds = 0.2f;
constexpr float ZoomOutDelay = 0.1f;
constexpr float ZoomOutSeconds = 0.3f;
constexpr float ZoomInSeconds = 0.4f;

} // namespace

void FieldViewButton::OnPointerDown(const PointerEvent&)
{
    SetHeld(true);
    TweenView(OverviewHeight, OverviewSize, 0, ZoomOutSeconds, ZoomOutDelay);
}

void FieldViewButton::Release()
{
    // A focus change, or a pointer that only passes over the button, has no field view to undo: it moves nothing.
    if (!_isHeld)
        return;
    SetHeld(false);
    Board& board = *Board::Instance;
    // To the view in use, which may be the battle view: the camera must end where the interface thinks it is.
    TweenView(IBattleHud::camPositions.at(board.hud().camPosition()), board.camSize(), 1, ZoomInSeconds, 0);
}

void FieldViewButton::Bind(Binder& bind)
{
    bind.Field("canvasGroup", canvasGroup);
}

void FieldViewButton::SetHeld(bool held)
{
    _isHeld = held;
    for (const Tween& tween : std::exchange(_tweeners, {}))
        tween.Kill();
    canvasGroup->interactable = !held;
    _tweeners.push_back(Tweens::Fade(*canvasGroup, held ? 0 : 1, ButtonFadeSeconds));

    const Board& board = *Board::Instance;
    for (const Board::UnitList& side : {board.GetAllPlayerUnits(), board.enemies})
        for (const Ref<GameUnit>& unit : side)
            unit->buffPanel->SetViewMode(held);
}

void FieldViewButton::TweenView(float height, float size, float stageBarAlpha, float seconds, float delay)
{
    Board& board = *Board::Instance;
    for (const Tween& tween :
         {Tweens::MoveLocalY(board.mainCam->node(), height, seconds), Tweens::Zoom(*board.mainCam, size, seconds),
          Tweens::Fade(board.hud().GetStageBarGroup(), stageBarAlpha, seconds)})
        _tweeners.push_back(tween.SetDelay(delay));
}

} // namespace ox
