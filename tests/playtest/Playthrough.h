#pragma once

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/platform/Http.h"
#include "playtest/Ledger.h"
#include "support/game/GameSimulation.h"

#include <memory>

namespace ox::playtest
{

/// Thrown out of whatever the player is doing when the game quits or is to be dropped.
struct ProcessEnded
{
};

/// One device and its server, watched: the rules are checked after every frame, and every exchange is booked.
class Playthrough
{
    /// One for each start. They outlast the game, which writes as it ends.
    std::vector<std::unique_ptr<TempDir>> _folders;

public:
    explicit Playthrough(std::uint64_t seed);
    /// After a failure it leaves a screenshot, where `Driver::Screenshot` has a folder.
    ~Playthrough();

    GameSimulation game;
    /// Unlike the simulation's own driver, this one runs watched frames.
    Driver player{[this] { Step(); }};
    /// For the player's and the tester's choices; the game draws from streams of its own.
    RandomStream random;
    Ledger ledger;

    std::function<void()> afterFrame;
    /// Meddles with exchanges. The ledger sees the server's answers as they were given.
    Http::Interceptor network;

    void Step(float seconds = Simulation::FrameSeconds);
    std::int64_t frames() const { return _frames; }

    /// Gives the device a player of some standing, which one by chance, and starts the game.
    void LaunchAsKnownPlayer();
    /// Starts the game on the files that are on disk at this moment: the old process writes nothing more to them.
    /// `damage` may change them in the folder that it is given.
    void Relaunch(const std::function<void(const std::string& folder)>& damage = {});
    /// Moves to a server that starts on a copy of the present one's files, at the next `Relaunch`.
    void ReplaceServer(const std::function<void(const std::string& folder)>& damage);
    /// Relaunches the game if it ends during the action.
    void Survive(const std::function<void()>& action);

    /// From now on and after every start, the game calls that host in place of its server, and has those build
    /// settings.
    void RouteThrough(const std::string& host, const std::vector<std::pair<std::string, Json>>& settings);

    /// The signed-in player as the server has them; none when it does not know them.
    std::optional<server::Account> ServerAccount();

    bool Chance(float probability) { return random.Value() < probability; }
    /// Answers take this long at most, some more and some less.
    void SetLatency(float longestSeconds);

private:
    void Connect();

    std::uint64_t _seed;
    std::int64_t _frames = 0;
    std::string _serverDir = game.serverDir();
    std::optional<server::LocalServer> _laterServer;
    std::optional<std::string> _route;
    std::vector<std::pair<std::string, Json>> _settings;
};

} // namespace ox::playtest
