#include "battle/flow/Scene_Game.h"
#include "engine/core/Format.h"
#include "engine/ui/Input.h"
#include "foundations/common/Collections.h"
#include "playtest/Commands.h"
#include "playtest/FaultProxy.h"
#include "playtest/Playthrough.h"
#include "playtest/Wayfinder.h"
#include "support/game/ScriptedPeer.h"

#include <chrono>

namespace ox::playtest
{
namespace
{

using Clock = std::chrono::steady_clock;

constexpr int FaultsPerTrial = 20;
/// Rounds of errands; calls are spoilt ever more seldom, so a trial may end with faults to spare.
constexpr int MostRounds = 150;
constexpr int MostGestures = 60;
constexpr int MostStepsInARun = 600;
/// A transfer's clock and the trial's are not one: a call may end this much after its deadline.
constexpr double DeadlineSlackSeconds = 1;

struct WireTally
{
    std::map<std::string, int> faults;
    int calls = 0;
    /// As the proxy passed them to the server.
    int served = 0;
    double longestSeconds = 0;
};

/// A player goes about the game over a network that misbehaves, between the game's own HTTP client and the server.
class WireTrial
{
public:
    WireTrial(Trials& trials, std::uint64_t seed, const WireOptions& options, WireTally& tally)
        : _trials(trials), _play(seed), _deadlineSeconds(options.deadlineSeconds), _tally(tally),
          _proxy(_play.game.localServer.host(), seed, static_cast<float>(options.deadlineSeconds))
    {
    }

    ~WireTrial()
    {
        for (const auto& [kind, count] : _proxy.faults())
            _tally.faults[kind] += count;
    }

    void Play(int faults)
    {
        _play.RouteThrough(_proxy.host(), {{"callDeadlineSeconds", Json(_deadlineSeconds)}});
        _play.LaunchAsKnownPlayer();
        _guide.bot.revival = Bot::Revival::Accept;
        _guide.maySkipLessons = true;
        _play.network = {[this](HttpExchange& exchange) { _sentAt[&exchange] = Clock::now(); },
                         [this](HttpExchange& exchange) { Time(exchange); }};
        _play.afterFrame = [this] { BookWhatTheServerDid(); };

        _proxy.SpoilAnswers(faults);
        for (int round = 0; round < MostRounds && _proxy.faultsLeft() > 0; ++round)
            _play.Survive([this] { GoAbout(); });
        _proxy.SpoilAnswers(0);
        Recover();
    }

private:
    void GoAbout()
    {
        _guide.GoHome();
        CheckLedgers();
        if (_play.Chance(0.7f))
            _guide.Run(Utility::Pick(AllErrands(), _play.random));
        else if (_play.Chance(0.5f))
            for (int left = _play.random.Range(1, MostGestures); left > 0; --left)
                _monkey.Act();
        else
        {
            _guide.StartRun();
            for (int left = _play.random.Range(1, MostStepsInARun); left > 0 && Scene_Game::Instance; --left)
                _guide.TakeStep();
        }
    }

    /// The proxy has the server's answers as they were given, also those that the game never heard.
    void BookWhatTheServerDid()
    {
        for (FaultProxy::Exchange& served : _proxy.TakeExchanges())
        {
            const HttpExchange exchange{.request = {.method = served.method,
                                                    .url = "http://" + _proxy.host() + served.target,
                                                    .body = served.body},
                                        .response = HttpResponse{.status = 200, .text = std::move(served.answer)}};
            _served.Book(exchange, _play.ServerAccount());
            ++_tally.served;
        }
        if (Input::PointerWentDown() || Input::AnyKeyWentDown())
            _served.NotePlayerActed();
    }

    void Time(const HttpExchange& exchange)
    {
        const auto sent = _sentAt.extract(&exchange);
        if (sent.empty())
            return;
        const double seconds = std::chrono::duration<double>(Clock::now() - sent.mapped()).count();
        ++_tally.calls;
        _tally.longestSeconds = std::max(_tally.longestSeconds, seconds);
        if (seconds > _deadlineSeconds + DeadlineSlackSeconds && !std::exchange(_hasLateCall, true))
            _trials.Fail(Format("A call outlived its deadline of {0} s: {1} {2} took {3:0.0} s", _deadlineSeconds,
                                exchange.request.method, PathOf(exchange.request), seconds));
    }

    void CheckLedgers()
    {
        _play.ledger.CheckNothingWasDoneTwice();
        _served.CheckNothingWasDoneTwice();
        _play.ledger.CheckNothingWasGrantedTwice();
    }

    /// With the network sound again, home is in reach, and game and server agree after a fresh start.
    void Recover()
    {
        _guide.GoHome();
        CheckLedgers();
        _play.Relaunch();
        _guide.GoHome();
        BookWhatTheServerDid();
        CheckLedgers();
        if (const auto account = _play.ServerAccount())
            Ledger::CheckInStep(*account);
    }

    Trials& _trials;
    Playthrough _play;
    Wayfinder _guide{_play};
    Monkey _monkey{_play};
    const int _deadlineSeconds;
    WireTally& _tally;
    /// Declared after the playthrough, whose server it calls, so that it stops first.
    FaultProxy _proxy;
    /// What the server has carried out, whether or not the game heard of it.
    Ledger _served;
    std::map<const HttpExchange*, Clock::time_point> _sentAt;
    /// Only the first in a trial is told.
    bool _hasLateCall = false;
};

} // namespace

std::string PlayWire(Trials& trials, const WireOptions& options)
{
    WireTally tally;
    for (int left = options.count; left > 0; left -= FaultsPerTrial)
        trials.Run(
            [&](std::uint64_t seed) { WireTrial(trials, seed, options, tally).Play(std::min(left, FaultsPerTrial)); });

    return fmt::format("{} faults on the wire, in {} calls of the game and {} answers of the server; the longest call "
                       "took {:.1f} s, with a deadline of {} s",
                       PrintCounts(tally.faults), tally.calls, tally.served, tally.longestSeconds,
                       options.deadlineSeconds);
}

} // namespace ox::playtest
