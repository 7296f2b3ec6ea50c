#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace ox::playtest
{

/// Ends the trial as failed unless a rule of the game holds.
void Require(bool holds, std::string_view complaint);

/// Prints the counts on one line, and returns their sum.
int PrintCounts(const std::map<std::string, int>& counts);

/// Runs the trials of one command, and keeps what goes wrong in them: exceptions, logged errors and hangs.
/// Each trial has a seed of its own, one above the last, so that one that fails can be repeated alone.
class Trials
{
public:
    using Trial = std::function<void(std::uint64_t seed)>;

    Trials(std::uint64_t firstSeed, bool printsLog);

    void Run(const Trial& trial);
    void Run(int count, const Trial& trial);
    /// Counts a failure and lets the trial go on. Only the first of several that read alike is printed.
    void Fail(std::string_view cause);

    /// Prints the last line and gives the program's exit status.
    int Conclude(std::string_view summary) const;

private:
    std::uint64_t _seed;
    std::mutex _mutex;
    /// How often each cause has come up.
    std::map<std::string, int> _failures;
    Log::Listener _listener;
};

} // namespace ox::playtest
