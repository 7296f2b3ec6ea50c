#pragma once

#include "account/player/GameManager.h"
#include "foundations/common/text/Localizer.h"
#include "server/LocalServer.h"
#include "support/Driver.h"
#include "support/Simulation.h"

namespace ox
{

/// The account that `GameSimulation::LogIn` makes.
struct NewPlayer
{
    Localizer::Locale locale = Localizer::Locale::EN_US;
    /// Has played one run and seen the battle and lobby tutorials.
    bool pastTutorials = true;
    /// The sign-in id.
    std::string id = "tester";
    /// Of king and fortrel. No two kings share one.
    std::string name = "Tester";
    /// Changes the account on the server before the game first sees it.
    std::function<void(server::Account&)> edit;
};

/// The whole game without a window, and its server on a loopback port. It begins as a first start does, but before any
/// scene: in Korean, with nobody signed in.
///
///     LogIn({.edit = [](server::Account& account) { account.gold = 900; }});
///     LoadScene(SceneName::Lobby);
///     player.Tap("Shop");
class GameSimulation : public Simulation
{
public:
    explicit GameSimulation(std::uint64_t seed = 1);

    static GameManager& manager() { return GameManager::Get(); }

    /// Registers a player and leaves device and process as the login scene would, without showing it.
    void LogIn(const NewPlayer& newPlayer = {});
    /// Ends the process and starts another over the same files, again before any scene. The server lives on.
    void Restart();
    /// Starts at the logo, as the program does. After a `Restart` that logs in by itself.
    void Launch() { LoadScene(SceneName::Logo); }
    /// Returns once the scene has had its first update.
    void LoadScene(const std::string& name);
    void WaitForScene(const std::string& name, float seconds = 10);

    /// For the scenes loaded from now on.
    void SetLocale(Localizer::Locale locale);
    /// Lasts through restarts.
    void SetDevelopmentMode(bool enabled = true);
    /// Moves the date, for game and server alike, without running a frame.
    void AdvanceClock(TimeSpan span) { WallClock::Advance(span); }

    const std::string& serverDir() const { return _serverFolder.path(); }
    /// The player who logged in last, as the server has them.
    server::Account ServerAccount();
    /// Changes them on the server and fetches the result. Screens that are open are not told.
    void EditAccount(const std::function<void(server::Account&)>& edit);
    /// Fetches what a login does: player, cards, decks, buildings and shop.
    void Fetch();

    /// Runs frames until the task is done.
    template <class T>
    T Await(Task<T> task, float seconds = 10)
    {
        player.WaitUntil([&] { return task.IsDone(); }, seconds, "the task");
        return task.result();
    }

private:
    void Prepare();

    TempDir _serverFolder;
    bool _developmentMode = false;

public:
    server::LocalServer localServer;
    Driver player{[this] { Step(); }};
};

} // namespace ox
