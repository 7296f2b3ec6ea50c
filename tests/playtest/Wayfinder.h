#pragma once

#include "playtest/Errands.h"
#include "playtest/Monkey.h"
#include "support/game/Bot.h"
#include "support/game/Pupil.h"

#include <functional>
#include <string_view>

namespace ox::playtest
{

/// A player who makes sense of whatever is on the screen, however it came about, and goes on from there: through the
/// login, the tutorials and the run in progress, and out of every window, to the home screen.
class Wayfinder
{
public:
    explicit Wayfinder(Playthrough& play);

    Bot bot;
    /// Lost answers can leave a lesson that cannot be done. Without this, a page that leads nowhere is a stall.
    bool maySkipLessons = false;

    /// Does the next sensible thing. It may come to nothing, for instance when a window gets in the way.
    void TakeStep();
    /// Takes steps until the goal is reached. Getting nowhere for minutes is a stall, and throws.
    void GoOnUntil(const std::function<bool()>& isReached, std::string_view goal);
    /// Plays a run in progress to its end.
    void GoHome();
    bool IsAtHome() const;
    /// Each goes home first, and gives up at whatever gets in the way.
    void StartRun();
    void Run(const Errand& errand);

private:
    bool AnswerOverlay();
    void StepInLogin();
    void Register();
    void StepInBattle();
    void StepInTutorial(const std::string& skipWindow);
    void StepInLobby();
    void TryTo(const std::function<void()>& action);
    bool TapIfInReach(const Driver::Target& target);

    Playthrough& _play;
    Driver& _player;
    Pupil _pupil;
    /// For windows that close in a way of their own.
    Monkey _fumbler;
    std::string _lastObstacle;
    /// The tutorial's page, and the frame in which it was first seen.
    std::string _page;
    std::int64_t _pageSince = 0;
    int _registrations = 0;
};

} // namespace ox::playtest
