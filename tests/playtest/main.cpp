/*
 * Turns the command line into one command's play and the program's exit status. Each command is
 * declared through Program::Add, which ties its options to a function that plays it; parsing then
 * fills the options and calls that function with fresh trials. All commands must be declared
 * before Run, since parsing is what starts the play.
 */
#include "playtest/Commands.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <memory>

namespace ox::playtest
{
namespace
{

/// The command line: a command, its options and the seed.
class Program
{
public:
    Program()
    {
        _parser.require_subcommand(1);
        // Shows each option's initial value as its default in the help. Subcommands take this
        // setting over when they are added, so it has to come first.
        _parser.option_defaults()->always_capture_default();
    }

    /// Declares a command, and returns its parser together with the options that it is to fill.
    template <class Options>
    std::pair<CLI::App&, Options&> Add(const char* name, const char* description,
                                       std::string (*play)(Trials&, const Options&))
    {
        // The parser keeps plain references to these options. The callback holds a share in them,
        // so they live as long as the parser, and so does the reference returned.
        const auto options = std::make_shared<Options>();
        CLI::App& command = *_parser.add_subcommand(name, description);
        // All commands write to the same seed and log flag, which is harmless as exactly one
        // command is accepted.
        command.add_option("--seed", _seed, "Of the first trial; each further one takes the next number");
        command.add_flag("--log", _printsLog, "Print the game's log, and what the player does");
        command.callback([=, this] {
            // Made only now, when the seed and the log flag have been read.
            Trials trials(_seed, _printsLog);
            _status = trials.Conclude(play(trials, *options));
        });
        return {command, *options};
    }

    int Run(int count, char** arguments)
    {
        // The macro returns from here with the parser's own exit code on a wrong argument or a
        // call for help. The line below is reached only after a command has been played.
        CLI11_PARSE(_parser, count, arguments);
        return _status;
    }

private:
    CLI::App _parser{"Plays the whole game without a window, and fails on any error, stall or broken rule."};
    std::uint64_t _seed = 1;
    bool _printsLog = false;
    // Stays a failure until a command has concluded its trials.
    int _status = EXIT_FAILURE;
};

void AddRuns(Program& program)
{
    // Both names stand for references, so what is bound here is what the play function receives.
    auto [command, options] = program.Add("runs", "Lets the bot play whole runs", PlayRuns);
    command.add_option("--theme", options.theme)->check(CLI::PositiveNumber);
    command.add_option("--count", options.count)->check(CLI::PositiveNumber);
    command.add_option("--card-level", options.cardLevel, "Of every hero")->check(CLI::Range(1, 10));
    command.add_option("--buildings", options.buildingLevels, "Six levels, such as 5,0,0,3,0,0")->delimiter(',');
    command.add_option("--elite", options.eliteLevels, "Four levels, such as 1,0,2,0")->delimiter(',');
    // A deck of five or seven ids is refused while parsing, before any trial starts.
    command.add_option("--deck", options.deck, "Six hero ids")->delimiter(',')->expected(6);
    command.add_flag("--random-decks", options.drawsDecks, "Draw a deck for each run and count wins by hero")
        ->excludes("--deck");
    command.add_flag("--revive", options.revives, "Accept the revive");
    command.add_flag("--no-deals", options.declinesDeals, "Decline the devil's deals");
    command.add_flag("--verbose", options.verbose, "Print a line for every battle");
}

void AddMonkey(Program& program)
{
    auto [command, options] = program.Add("monkey", "Taps, drags and presses keys at random", PlayMonkey);
    command.add_option("--frames", options.frames)->check(CLI::PositiveNumber);
}

void AddCrash(Program& program)
{
    auto [command, options] = program.Add("crash", "Drops the game at random frames and restarts it", PlayCrashes);
    command.add_option("--count", options.count)->check(CLI::PositiveNumber);
}

void AddFaults(Program& program)
{
    auto [command, options] = program.Add("faults", "Spoils answers and stored files", PlayFaults);
    command.add_option("--count", options.count)->check(CLI::PositiveNumber);
}

void AddWire(Program& program)
{
    auto [command, options] = program.Add("wire", "Spoils answers on their way over loopback", PlayWire);
    // Split into trials of at most 20: a count of 50 gives trials of 20, 20 and 10, with three
    // seeds in a row.
    command.add_option("--count", options.count, "Faults")->check(CLI::PositiveNumber);
    command.add_option("--deadline", options.deadlineSeconds, "Seconds that a call may take")
        ->check(CLI::PositiveNumber);
}

void AddTour(Program& program)
{
    auto [command, options] = program.Add("tour", "Photographs every screen, window and tutorial page", PlayTour);
    command.add_option("--locale", options.locale)->check(CLI::IsMember({"KR", "EN_US", "ZH_CH", "ZH_TW", "JA"}));
    command.add_option("--out", options.folder, "The folder for the pictures")->required();
    // The letter parts the numbers, so 1080x2400 is read as 1080 and 2400.
    command.add_option("--size", options.pixels, "In pixels, such as 1080x2400")->delimiter('x');
}

} // namespace
} // namespace ox::playtest

int main(int argc, char** argv)
{
    using namespace ox::playtest;
    Program program;
    // These two have no options beyond the seed and the log flag, so what Add returns is dropped.
    program.Add("journey", "Takes a new player from the terms to the first win", PlayJourney);
    program.Add("route", "Prints the clicks that lead into the first battle", PrintRoute);
    AddRuns(program);
    AddMonkey(program);
    AddCrash(program);
    AddFaults(program);
    AddWire(program);
    AddTour(program);
    return program.Run(argc, argv);
}
