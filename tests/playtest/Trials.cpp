/*
 * Runs trials and keeps count of what goes wrong in them by three ways: an exception ends its
 * trial, a logged error is counted while the trial goes on, and a crash or hang ends the program
 * after one last line that names the seed. The first two meet in Fail, whose counts Conclude turns
 * into the exit status.
 */
#include "playtest/Trials.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace ox::playtest
{
namespace
{

/// A trial that takes longer on the real clock is taken to hang.
constexpr unsigned LongestTrialSeconds = 900;
constexpr std::array FatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM};

/// Made beforehand, since a signal handler may do little more than write.
std::array<char, 100> lastWords{};
std::array<struct sigaction, NSIG> formerHandlers{};

/// The former handler still has its turn: it may be a sanitizer's, which prints the stack.
void SayLastWords(int signal)
{
    [[maybe_unused]] const auto written = write(STDOUT_FILENO, lastWords.data(), std::strlen(lastWords.data()));
    // The signal is blocked while its handler runs, so the one raised here reaches the former
    // handler once this one returns.
    sigaction(signal, &formerHandlers[signal], nullptr);
    raise(signal);
}

} // namespace

void Require(bool holds, std::string_view complaint)
{
    if (!holds)
        throw std::runtime_error(std::string(complaint));
}

int PrintCounts(const std::map<std::string, int>& counts)
{
    int sum = 0;
    for (const auto& [name, count] : counts)
        fmt::print("{}{}: {}", std::exchange(sum, sum + count) > 0 ? ", " : "", name, count);
    fmt::print("\n");
    return sum;
}

// The listener is the last member, so the mutex and counts that it uses exist before it and
// outlast it.
Trials::Trials(std::uint64_t firstSeed, bool printsLog)
    : _seed(firstSeed), _listener([this, printsLog](Log::Level level, std::string_view text) {
          if (printsLog)
              fmt::print("{}\n", text);
          if (level >= Log::Level::Error)
              Fail(fmt::format("logged error: {}", text));
      })
{
    Log::SetSilent(true);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Writing to a closed connection then fails with an error and does not kill the program.
    std::signal(SIGPIPE, SIG_IGN);

    struct sigaction handler = {};
    handler.sa_handler = SayLastWords;
    for (const int signal : FatalSignals)
        sigaction(signal, &handler, &formerHandlers[signal]);
}

void Trials::Run(const Trial& trial)
{
    lastWords = {};
    // The copy adds no terminator; the cleared array supplies it. A seed of 20 digits makes 50
    // characters, well within the 99 allowed.
    fmt::format("FAILED: seed {} crashed or hung\n", _seed).copy(lastWords.data(), lastWords.size() - 1);
    // SIGALRM is among the fatal signals, so a hang ends the same way as a crash.
    alarm(LongestTrialSeconds);
    try
    {
        trial(_seed);
    }
    catch (const std::exception& error)
    {
        Fail(error.what());
    }
    alarm(0);

    const std::lock_guard lock(_mutex);
    // Goes up after a failed trial too. Fail reads the seed under the same lock.
    ++_seed;
}

void Trials::Run(int count, const Trial& trial)
{
    for (int i = 0; i < count; ++i)
        Run(trial);
}

void Trials::Fail(std::string_view cause)
{
    const std::lock_guard lock(_mutex);
    // The same cause in seeds 4 and 7 is printed for seed 4 only, yet counts as two failures.
    if (++_failures[std::string(cause)] == 1)
        fmt::print("seed {} FAILED: {}\n", _seed, cause);
}

int Trials::Conclude(std::string_view summary) const
{
    int count = 0;
    for (const auto& [cause, times] : _failures)
        count += times;
    fmt::print("{}: {}; {} failures\n", count == 0 ? "passed" : "FAILED", summary, count);
    return count == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace ox::playtest
