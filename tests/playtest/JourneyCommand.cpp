/*
 * Takes a new player from the first launch through both tutorials, then through errands and daily
 * runs until the server records a win. One tally is handed down by reference and filled on the
 * way, for the report. At the end the ledger must show that every expected call has succeeded and
 * that nothing was done twice, and the win must survive a restart.
 */
#include "battle/flow/Scene_Game.h"
#include "engine/core/Format.h"
#include "playtest/Commands.h"
#include "playtest/Playthrough.h"
#include "playtest/Wayfinder.h"

namespace ox::playtest
{
namespace
{

/// A newcomer who has not won by then would have given up.
constexpr int MostRuns = 15;

/// The signs that the errands have got through to the server.
constexpr std::array ExpectedCalls{
    "POST /post/receive",        "POST /shop",   "POST /deck/set",    "POST /player/building/point",
    "PUT /player/building/save", "GET /mission", "GET /game/ranking", "POST /player/rename",
    "POST /auth/transfer/code"};

struct Tally
{
    int pages = 0;
    int errands = 0;
    int runs = 0;
    std::int64_t frames = 0;
};

void LearnTheGame(Playthrough& play, Wayfinder& guide, Tally& tally)
{
    play.Relaunch();
    guide.GoOnUntil([] { return static_cast<bool>(Scene_Game::Instance); }, "the first battle");
    Require(Scene_Game::Instance->isTutorial(), "A new player's first run is not the tutorial");

    Pupil pupil(play.player);
    // Set before the first tutorial starts, so that the pages of both are counted.
    pupil.onPage = [&](const std::string&) { ++tally.pages; };
    pupil.PlayBattleTutorial();
    // The tour need not be open as soon as the battle tutorial ends, so the pupil waits for it
    // before following it.
    play.player.WaitUntil(Pupil::IsBeingTaught, 10, "the tour of the lobby");
    pupil.PlayLobbyTutorial();
    guide.GoHome();
}

void RunEveryErrand(Playthrough& play, Wayfinder& guide, Tally& tally)
{
    for (const Errand& errand : AllErrands())
    {
        Log::Info("Errand: {}", errand.name);
        errand.run(play.player, play.random);
        // Each errand starts from home, whatever the last one left open. The comparison with the
        // server follows at once, so a mismatch points to the errand logged last.
        guide.GoHome();
        Ledger::CheckInStep(play.ServerAccount().value());
        ++tally.errands;
    }
}

/// A run a day, with the errands in between, as the heroes grow stronger.
void PlayUntilAWin(Playthrough& play, Wayfinder& guide, Tally& tally)
{
    RunEveryErrand(play, guide, tally);
    // The win is read from the server's account, not from the game, so a win that never got
    // through does not end the journey.
    while (play.ServerAccount().value().winCount == 0)
    {
        // The count goes up before it is compared: run 15 is still played, and a sixteenth throws
        // before it starts.
        Require(++tally.runs <= MostRuns, Format("No win in {0} runs", MostRuns));
        guide.StartRun();
        Require(static_cast<bool>(Scene_Game::Instance), "The run did not start");
        guide.GoHome();
        play.game.AdvanceClock(TimeSpan::FromDays(1));
        play.player.Wait(1);
        RunEveryErrand(play, guide, tally);
    }
}

void Travel(std::uint64_t seed, Tally& tally)
{
    Playthrough play(seed);
    Wayfinder guide(play);
    LearnTheGame(play, guide, tally);
    PlayUntilAWin(play, guide, tally);

    for (const char* call : ExpectedCalls)
        Require(play.ledger.SuccessesOf(call) > 0, Format("The journey never led to {0}", call));
    play.ledger.CheckNothingWasDoneTwice();

    // Only a fresh start shows that the win is kept somewhere other than in the running game's
    // memory.
    play.Relaunch();
    guide.GoHome();
    Require(GameManager::Get().data.bestClearedTheme == 1, "The win is forgotten after a restart");
    tally.frames = play.frames();
}

} // namespace

std::string PlayJourney(Trials& trials, const NoOptions&)
{
    Tally tally;
    trials.Run([&](std::uint64_t seed) { Travel(seed, tally); });
    // The minutes are frames times the length of a frame, so they are time in the game and not on
    // the wall clock.
    return fmt::format("{} tutorial pages, {} errands in the lobby and {} runs up to the first win, in {:.0f} minutes",
                       tally.pages, tally.errands, tally.runs,
                       static_cast<float>(tally.frames) * Simulation::FrameSeconds / 60);
}

} // namespace ox::playtest
