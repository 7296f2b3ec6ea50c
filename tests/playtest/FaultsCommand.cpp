/*
 * Plays a seeded player against a saboteur that spoils network calls and damages files, then
 * checks that the game still finds its way home. Each trial has one playthrough, which the guide,
 * the monkey and the saboteur share, random numbers included. The ledger is checked whenever the
 * guide has reached home, before the next outing starts. What the saboteur spoilt is summed over
 * the trials for the report.
 */
#include "battle/flow/Scene_Game.h"
#include "foundations/common/Collections.h"
#include "playtest/Commands.h"
#include "playtest/Playthrough.h"
#include "playtest/Saboteur.h"
#include "playtest/Wayfinder.h"

namespace ox::playtest
{
namespace
{

constexpr int FaultsPerTrial = 20;
constexpr int MostGestures = 60;
constexpr int MostStepsInARun = 600;

/// A player goes about the game while a saboteur is at work, and then gets home without one.
class FaultTrial
{
public:
    explicit FaultTrial(std::uint64_t seed) : _play(seed) {}

    const Saboteur& saboteur() const { return _saboteur; }

    void Play(int faults)
    {
        if (_play.Chance(0.15f))
            _play.Relaunch();
        else
            _play.LaunchAsKnownPlayer();
        _guide.bot.revival = Bot::Revival::Accept;
        _guide.maySkipLessons = true;
        _play.network = {[this](HttpExchange& exchange) { _saboteur.BeforeSend(exchange); },
                         [this](HttpExchange& exchange) { _saboteur.AfterAnswer(exchange); }};

        // Nothing in this class lowers the count, so the loop ends only as the saboteur uses its
        // faults up. An outing that spoils nothing just leads to another one.
        for (_saboteur.faultsLeft = faults; _saboteur.faultsLeft > 0;)
            _play.Survive([this] { GoAbout(); });
        Recover();
    }

private:
    void GoAbout()
    {
        _guide.GoHome();
        CheckLedger();
        // An errand comes up in 70% of outings; the other 30% are halved, 15% for browsing and 15%
        // for a run.
        if (_play.Chance(0.7f))
            _guide.Run(Utility::Pick(AllErrands(), _play.random));
        else if (_play.Chance(0.5f))
            Browse();
        else
            PlayAWhile();
        if (_saboteur.faultsLeft > 0 && _play.Chance(0.15f))
            DamageFiles();
    }

    void Browse()
    {
        for (int left = _play.random.Range(1, MostGestures); left > 0; --left)
            _monkey.Act();
    }

    void PlayAWhile()
    {
        _guide.StartRun();
        for (int left = _play.random.Range(1, MostStepsInARun); left > 0 && Scene_Game::Instance; --left)
            _guide.TakeStep();
    }

    void DamageFiles()
    {
        if (_play.Chance(0.15f))
        {
            _play.ReplaceServer([this](const std::string& folder) { _saboteur.DamageDatabase(folder); });
            _play.Relaunch();
        }
        else
            _play.Relaunch([this](const std::string& folder) { _saboteur.DamagePreferences(folder); });
    }

    void CheckLedger()
    {
        // This rule holds whatever the game was told. The next one compares the game's figures
        // with the server's, so it means nothing once a false answer has gone in.
        _play.ledger.CheckNothingWasDoneTwice();
        if (!_saboteur.hasLied)
            _play.ledger.CheckNothingWasGrantedTwice();
    }

    /// Home must be in reach as things stand. After a fresh start, no trace of the faults may remain.
    void Recover()
    {
        _guide.GoHome();
        CheckLedger();
        _play.Relaunch();
        _guide.GoHome();
        // A garbled sign-in id leaves the token good, but no way to look the account up.
        if (const auto account = _play.ServerAccount())
            Ledger::CheckInStep(*account);
    }

    // It must stay the first member, as the three below are built from it.
    Playthrough _play;
    Wayfinder _guide{_play};
    Monkey _monkey{_play};
    Saboteur _saboteur{_play.random};
};

} // namespace

std::string PlayFaults(Trials& trials, const FaultsOptions& options)
{
    std::map<std::string, int> faults;
    std::map<std::string, int> calls;
    // A count of 50 makes three rounds, with 20, 20 and 10 faults; a count of zero makes none.
    for (int left = options.count; left > 0; left -= FaultsPerTrial)
        trials.Run([&](std::uint64_t seed) {
            FaultTrial trial(seed);
            trial.Play(std::min(left, FaultsPerTrial));
            for (const auto& [kind, count] : trial.saboteur().faults())
                faults[kind] += count;
            for (const auto& [call, count] : trial.saboteur().spoiltCalls())
                calls[call] += count;
        });

    PrintCounts(calls);
    return fmt::format("{} faults overcome, in files and in {} different calls", PrintCounts(faults), calls.size());
}

} // namespace ox::playtest
