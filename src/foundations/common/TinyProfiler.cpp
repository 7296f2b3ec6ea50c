/*
 * Logs the whole milliseconds from construction to destruction, rounded down: 1.9 ms prints as 1.
 */
#include "foundations/common/TinyProfiler.h"

#include "engine/core/Log.h"

namespace ox
{

TinyProfiler::~TinyProfiler()
{
    const auto elapsed = std::chrono::steady_clock::now() - _start;
    Log::Info("[TinyProfiler] #{} - {}", _name, std::chrono::floor<std::chrono::milliseconds>(elapsed).count());
}

} // namespace ox
