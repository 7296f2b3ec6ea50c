#pragma once

#include "playtest/Trials.h"

#include <array>
#include <string>
#include <vector>

/// The commands of oxbrell-playtest. Each has a source file of its own, and returns its summary.
namespace ox::playtest
{

struct NoOptions
{
};

/// A new install, through terms, registration, tutorials and every screen of the lobby to a won run.
std::string PlayJourney(Trials& trials, const NoOptions& options);
/// The clicks from a first start into the first battle, for tools/smoke-test to make in a real window.
std::string PrintRoute(Trials& trials, const NoOptions& options);

struct RunsOptions
{
    int theme = 1;
    int count = 1;
    int cardLevel = 1;
    /// Of the six buildings.
    std::array<int, 6> buildingLevels{};
    std::array<int, 4> eliteLevels{};
    /// Six heroes; empty for a new account's deck.
    std::vector<int> deck;
    /// Draws another deck from all heroes for each run, and prints how often each hero's decks won.
    bool drawsDecks = false;
    bool revives = false;
    bool declinesDeals = false;
    /// Prints the state of the run after every battle.
    bool verbose = false;
};

/// Lets the bot play whole runs.
std::string PlayRuns(Trials& trials, const RunsOptions& options);

struct MonkeyOptions
{
    int frames = 20'000;
};

/// Gives random input in every scene. Afterwards a sensible player must still find the way home.
std::string PlayMonkey(Trials& trials, const MonkeyOptions& options);

struct CrashOptions
{
    int count = 10;
};

/// Drops the game at random frames, and starts it again on what is on disk.
std::string PlayCrashes(Trials& trials, const CrashOptions& options);

struct FaultsOptions
{
    int count = 20;
};

/// Spoils answers and stored files while the player goes about the game.
std::string PlayFaults(Trials& trials, const FaultsOptions& options);

struct WireOptions
{
    int count = 20;
    /// For every call's whole time, laid over the build's own.
    int deadlineSeconds = 3;
};

/// Runs the game's own HTTP client against the server through a proxy that delays, trickles, cuts, drops and resets
/// answers.
std::string PlayWire(Trials& trials, const WireOptions& options);

struct TourOptions
{
    std::string locale = "EN_US";
    std::string folder;
    /// Of the screen: width and height.
    std::array<int, 2> pixels{720, 1280};
};

/// Saves a picture of every screen, window and tutorial page, and checks the texts and pictures on each.
std::string PlayTour(Trials& trials, const TourOptions& options);

} // namespace ox::playtest
