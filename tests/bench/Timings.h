#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace ox::bench
{

/// The milliseconds that the action takes by the wall clock, so that waiting for other threads and the disk counts.
inline double MillisecondsOf(const auto& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// In milliseconds, in the order in which they were taken. The figures need at least one.
struct Timings : std::vector<double>
{
    double Mean() const { return std::reduce(begin(), end()) / static_cast<double>(size()); }
    double Max() const { return Percentile(100); }
    double Percentile(std::size_t percent) const
    {
        std::vector<double> sorted = *this;
        std::ranges::sort(sorted);
        return sorted.at((size() - 1) * percent / 100);
    }
};

} // namespace ox::bench
