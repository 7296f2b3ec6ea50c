#include "support/game/Pupil.h"

#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/windows/GameOverPanel.h"
#include "engine/core/Time.h"
#include "engine/platform/Http.h"
#include "engine/ui/Button.h"
#include "lobby/Scene_Lobby.h"
#include "services/tutorials/IngameTutorialPanel.h"
#include "services/tutorials/OutgameTutorialPanel.h"
#include "support/game/Bot.h"

#include <utility>

namespace ox
{
namespace
{

/// The longest that the pupil waits for a new page, in seconds. Some battles lie between two.
constexpr double Patience = 120;
/// It looks at the screen this often, in seconds.
constexpr float GlanceSeconds = 0.05f;
/// Long enough for a drop to be taken and for the hand to move on.
constexpr float AfterDragSeconds = 0.3f;

Node* NodeOf(Ref<Component> button)
{
    return button ? &button->node() : nullptr;
}

Vec2 MiddleOf(const Node& node)
{
    return Pointer::ScreenRectOf(node).center();
}

} // namespace

TutorialPanel* Pupil::panel()
{
    if (MainUI::Instance)
        return MainUI::Instance->tutorialPanel.As<IngameTutorialPanel>().Get();
    return Scene_Lobby::Instance ? Scene_Lobby::Instance->outgameTutorialPanel.Get() : nullptr;
}

std::string Pupil::page()
{
    return panel() && panel()->IsPageSettled() ? panel()->curStep()->node().name : "";
}

bool Pupil::IsBeingTaught()
{
    return panel() && (panel()->isTeaching() || panel()->IsActive());
}

void Pupil::TakeStep()
{
    if (!(page().empty() ? PlayOnAlone() : Follow(*panel()->curStep())))
        _player.Wait(GlanceSeconds);
}

void Pupil::PlayBattleTutorial()
{
    PlayWhile([] { return static_cast<bool>(Scene_Game::Instance); });
}

void Pupil::PlayLobbyTutorial()
{
    PlayWhile(IsBeingTaught);
}

void Pupil::PlayUntil(std::string_view name)
{
    PlayWhile([name] { return page() != name; });
}

void Pupil::Skip()
{
    const bool isInBattle = static_cast<bool>(Scene_Game::Instance);
    _player.Tap(isInBattle ? "TutorialPauseButton" : "LobbyTutorial/Skip");
    _player.Tap(isInBattle ? "SkipTutorial/GiveUp" : "SkipTour/GiveUp");
}

void Pupil::PlayWhile(const std::function<bool()>& goesOn)
{
    double lastNews = Time::realTime();
    while (goesOn())
    {
        if (!page().empty() && page() != _lastPage)
        {
            _lastPage = page();
            lastNews = Time::realTime();
            Read(*panel()->curStep());
        }
        else
            TakeStep();

        if (Time::realTime() - lastNews > Patience)
            throw DriverError("The tutorial does not get past the page \"" + _lastPage + '"');
    }
}

/// A page is whole once its button, if it has one, has faded in.
void Pupil::Read(const TutorialStep& step)
{
    if (step.nextButton)
    {
        const auto isWhole = [&] {
            return step.nextButton->IsActive() && step.nextButton->node().Get<CanvasGroup>()->alpha == 1;
        };
        _player.WaitUntil(isWhole, Patience, "the button of the page " + _lastPage);
    }
    if (onPage)
        onPage(_lastPage);
}

bool Pupil::Follow(TutorialStep& step)
{
    const Gesture gesture = step.gesture();
    if (gesture.from && gesture.to)
    {
        _player.Drag(MiddleOf(*gesture.from), MiddleOf(*gesture.to));
        _player.Wait(AfterDragSeconds);
        return true;
    }
    // What the hand points at may change with the server's answer.
    return (Http::pendingCount() == 0 && TapIfOffered(gesture.from.Get())) || TapIfOffered(NodeOf(step.nextButton)) ||
           TapIfOffered(NodeOf(step.tapArea));
}

/// After its last lesson the battle tutorial leaves the player to start the battle, and to confirm the result.
bool Pupil::PlayOnAlone()
{
    if (!Scene_Game::Instance || panel()->isTeaching())
        return false;
    if (Bot::turn() == Bot::Turn::Preparation && Scene_Game::Instance->isFinalStage())
        return TapIfOffered(NodeOf(MainUI::Instance->startButton));
    return TapIfOffered(NodeOf(MainUI::Instance->gameOverPanel->confirmButton));
}

bool Pupil::TapIfOffered(Node* button)
{
    const Button* control = button ? button->Get<Button>() : nullptr;
    if (!control || !control->IsInteractable() || !_player.CanTap(button))
        return false;
    _player.Tap(button);
    return true;
}

} // namespace ox
