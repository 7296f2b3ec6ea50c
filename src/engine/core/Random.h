#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ox
{
/// A pseudo-random sequence that is the same for a seed on every machine.
class RandomStream
{
public:
    explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the two are equal.
    int Range(int min, int max);
    /// Between `min` and `max`.
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    float Value();

private:
    std::uint64_t _state;
};

/// The main thread's two streams. Both start from an unpredictable seed.
namespace Random
{
/// Restarts both streams, so that a run can be repeated.
void Seed(std::uint64_t seed);

/// The stream behind everything that decides an outcome.
RandomStream& Game();
/// The stream for what only changes the looks, so that drawing from it never changes a battle.
RandomStream& Visual();

inline int Range(int min, int max)
{
    return Game().Range(min, max);
}

inline float Range(float min, float max)
{
    return Game().Range(min, max);
}

inline float Value()
{
    return Game().Value();
}

/// Bytes from the cryptographic source, which no seed affects. Safe on any thread.
std::string CryptoBytes(std::size_t count);
} // namespace Random
} // namespace ox
