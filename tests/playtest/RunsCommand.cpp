/*
 * Plays whole runs with a bot, one new simulation for each seed, and prints how they went. PlayRun
 * equips an account, starts a run, lets PlayToResult play it stage by stage, and then compares the
 * server's account from before and after with what the game shows. The results add up in one
 * Tally, which PlayRuns turns into averages once the trials are done.
 */
#include "account/wire/Requests.h"
#include "battle/flow/Scene_Game.h"
#include "engine/core/Time.h"
#include "foundations/common/Collections.h"
#include "foundations/data/ResourceUnit.h"
#include "playtest/Commands.h"
#include "support/game/Bot.h"
#include "support/game/GameSimulation.h"
#include "support/game/Runs.h"

#include <fmt/format.h>

#include <chrono>
#include <numeric>

namespace ox::playtest
{
namespace
{

/// By stage, how often something happened there.
using StageCounts = std::map<int, int>;

struct HeroRecord
{
    int runs = 0;
    int wins = 0;
};

// Sums over the trials. `battlesLost` includes battles lost in runs that were won in the end,
// while `runsLost` goes up once for a lost run, at its last stage.
struct Tally
{
    int runs = 0;
    int wins = 0;
    int stagesReached = 0;
    double gameSeconds = 0;
    StageCounts battlesLost;
    StageCounts runsLost;
    /// By id, for the heroes of a chosen or drawn deck.
    std::map<int, HeroRecord> heroes;
};

std::vector<int> DrawDeck(std::uint64_t seed)
{
    std::vector<int> heroes = ResourceUnit::GetAllID(
        [](const ResourceUnit& unit) { return unit.type == ResourceUnit::Type::Player && unit.visible; });
    // Another stream than the game's, which starts from the seed itself, yet the same seed draws
    // the same deck again.
    RandomStream random(~seed);
    Utility::Shuffle(heroes, random);
    // Needs at least DeckSize visible heroes, since resize would fill the gap with zeros.
    heroes.resize(DeckSize);
    return heroes;
}

void Equip(server::Account& account, const RunsOptions& options)
{
    // Without elite levels the theme is the next one to clear, with them it is cleared already:
    // theme 3 gives 2 or 3.
    account.bestClearedTheme = options.theme - (options.eliteLevels == std::array<int, 4>{} ? 1 : 0);
    account.buildingLevels.assign(options.buildingLevels.begin(), options.buildingLevels.end());
    account.buildingPoint = std::reduce(options.buildingLevels.begin(), options.buildingLevels.end());
    if (!options.deck.empty())
        account.decks.at(account.currentDeckPreset) = options.deck;
    for (const int hero : options.deck)
        if (!account.Owns(hero))
            account.cards.push_back({hero});
    // After the loop above, so that cards just added get the level too.
    for (server::Card& card : account.cards)
        card.level = options.cardLevel;
}

void PlayToResult(Bot& bot, const RunsOptions& options, Tally& tally)
{
    const Scene_Game& run = *Scene_Game::Instance;
    for (bool goesOn = bot.WaitForPreparation(); goesOn;)
    {
        const int stage = run.stage();
        const double start = Time::realTime();
        goesOn = bot.PlayStage();

        // While the run goes on, a battle that leaves the stage number as it was is lost: 7 to 7
        // is a loss, 7 to 8 a win. The ranking stage is exempt from this. Once the run is over,
        // having no life left marks the loss.
        const bool lost = goesOn ? run.stage() == stage && !run.isRankingStage() : run.life() == 0;
        if (lost)
            ++tally.battlesLost[stage];
        if (options.verbose)
            fmt::print("  stage {:2} {} in {:.0f} s: {} lives, {} silver, {} slots\n", stage, lost ? "lost" : "won ",
                       Time::realTime() - start, run.life(), run.gold(), run.maxUnitCount());
    }
}

void PlayRun(std::uint64_t seed, RunsOptions options, Tally& tally)
{
    GameSimulation game(seed);
    if (options.drawsDecks)
        options.deck = DrawDeck(seed);
    game.LogIn({.edit = [&](server::Account& account) { Equip(account, options); }});
    // Read after Equip and before the start, so that the differences checked below come from this
    // run.
    const server::Account before = game.ServerAccount();
    Runs::Start(game, {.theme = options.theme, .eliteLevels = options.eliteLevels});

    Bot bot(game.player);
    bot.acceptsDeals = !options.declinesDeals;
    bot.revival = options.revives ? Bot::Revival::Accept : Bot::Revival::Decline;
    PlayToResult(bot, options, tally);

    const Scene_Game& run = *Scene_Game::Instance;
    const bool won = run.life() > 0;
    const server::Account after = game.ServerAccount();
    Require(after.playedCount == before.playedCount + 1, "The server did not count the run once");
    Require(after.winCount == before.winCount + (won ? 1 : 0), "Game and server disagree on the outcome");
    Require(!SavedRun::Read(), "A finished run is still saved");

    ++tally.runs;
    // The map is indexed only for a loss, so wins leave no stage with a count of 0.
    ++(won ? tally.wins : tally.runsLost[run.stage()]);
    for (const int hero : options.deck)
    {
        ++tally.heroes[hero].runs;
        tally.heroes[hero].wins += won;
    }
    tally.stagesReached += run.stage();
    tally.gameSeconds += Time::realTime();
    fmt::print("seed {}: {} at stage {} with {} lives after {:.1f} minutes, paid {} gold\n", seed, won ? "won" : "lost",
               run.stage(), run.life(), Time::realTime() / 60, after.gold - before.gold);
}

void Print(std::string_view title, const StageCounts& counts)
{
    fmt::print("{} (stage:count):", title);
    for (const auto& [stage, count] : counts)
        fmt::print(" {}:{}", stage, count);
    fmt::print("\n");
}

} // namespace

std::string PlayRuns(Trials& trials, const RunsOptions& options)
{
    const auto start = std::chrono::steady_clock::now();
    Tally tally;
    trials.Run(options.count, [&](std::uint64_t seed) { PlayRun(seed, options, tally); });
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;

    // A chosen deck is the same in each run, so only drawn ones tell heroes apart.
    if (options.drawsDecks)
        for (const auto& [id, record] : tally.heroes)
            fmt::print("hero {}: {} wins in {} runs\n", id, record.wins, record.runs);
    Print("battles lost", tally.battlesLost);
    Print("runs lost", tally.runsLost);
    // At least 1, to avoid dividing by zero when no run was counted, and a double, so that 17
    // stages in 2 runs give 8.5.
    const double runs = std::max(tally.runs, 1);
    return fmt::format(
        "theme {}, {} wins in {} runs; on average stage {:.1f} reached, {:.1f} minutes of play, {:.1f} s",
        options.theme, tally.wins, tally.runs, tally.stagesReached / runs, tally.gameSeconds / 60 / runs,
        spent.count() / runs);
}

} // namespace ox::playtest
