#pragma once

#include "support/Driver.h"

#include <functional>
#include <string>
#include <string_view>

namespace ox
{

class TutorialPanel;
class TutorialStep;

/// A new player who knows nothing of the game. It follows the tutorials' hand and taps their buttons, through the
/// driver alone, so a page that cannot be followed throws a DriverError.
class Pupil
{
public:
    explicit Pupil(Driver& player) : _player(player) {}

    /// Told the name of each page once it can be read, before the pupil acts on it.
    std::function<void(const std::string& page)> onPage;

    /// The name of the page that can be read now; empty when there is none.
    static std::string page();

    /// A tutorial is running in the scene that is loaded.
    static bool IsBeingTaught();

    /// Does what the present page asks, if it asks anything.
    void TakeStep();
    /// From any point of the tutorial run until its result has been confirmed and the battle scene is gone.
    void PlayBattleTutorial();
    /// The tour of the lobby that is running, to its end.
    void PlayLobbyTutorial();
    /// Plays either tutorial until that page can be read, and leaves it unanswered.
    void PlayUntil(std::string_view name);
    /// Leaves the running tutorial by its skip button.
    void Skip();

private:
    /// The tutorial of the scene that is loaded; null in a scene without one.
    static TutorialPanel* panel();

    void PlayWhile(const std::function<bool()>& goesOn);
    void Read(const TutorialStep& step);
    /// Each returns false when there is nothing to do just now.
    bool Follow(TutorialStep& step);
    bool PlayOnAlone();
    bool TapIfOffered(Node* button);

    Driver& _player;
    std::string _lastPage;
};

} // namespace ox
