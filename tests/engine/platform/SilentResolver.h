#pragma once

namespace ox
{
/// While one lives, every lookup of a name under `Domain` waits, as on a network whose name servers never answer:
/// until it is destroyed, or for `LongestWaitSeconds` at most. Other names are looked up as always.
class SilentResolver
{
public:
    static constexpr const char* Domain = ".unanswered.test";
    static constexpr int LongestWaitSeconds = 4;

    SilentResolver();
    SilentResolver(const SilentResolver&) = delete;
    SilentResolver& operator=(const SilentResolver&) = delete;
    ~SilentResolver();

    /// Lookups that have begun to wait since the program started.
    static int lookupsHeld();
};
} // namespace ox
