#pragma once

#include <chrono>
#include <string>

namespace ox
{

/// Logs how long the block that it stands in took.
class TinyProfiler
{
public:
    explicit TinyProfiler(std::string name) : _name(std::move(name)) {}
    ~TinyProfiler();
    TinyProfiler(const TinyProfiler&) = delete;
    TinyProfiler& operator=(const TinyProfiler&) = delete;

private:
    std::string _name;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace ox
