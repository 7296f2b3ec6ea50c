/*
 * Draws repeatable numbers from a 64-bit state that moves on by a fixed step each time, and
 * unpredictable bytes from OpenSSL. Results depend on the order of draws, so an added or removed
 * draw shifts all later ones in that stream.
 */
#include "engine/core/Random.h"

#include <openssl/rand.h>

#include <random>
#include <stdexcept>

namespace ox
{
/// SplitMix64.
std::uint64_t RandomStream::Next()
{
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int RandomStream::Range(int min, int max)
{
    // Widened first, as the difference may not fit an int. A reversed range counts down: Range(5,
    // 2) has width -3 and gives 5, 4 or 3.
    const std::int64_t width = std::int64_t{max} - min;
    // Avoids a remainder by zero, and leaves the stream where it was.
    if (width == 0)
        return min;
    // With 64 bits drawn for a width of at most 32, the remainder's bias is far below notice.
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(width)));
    return static_cast<int>(width > 0 ? min + offset : min - offset);
}

float RandomStream::Range(float min, float max)
{
    return min + (max - min) * Value();
}

float RandomStream::Value()
{
    constexpr int FloatBits = 24;
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and does
    // not round up to 1.
    return static_cast<float>(Next() >> (64 - FloatBits)) / (1 << FloatBits);
}

void Random::Seed(std::uint64_t seed)
{
    RandomStream seeds(seed);
    Game() = RandomStream(seeds.Next());
    Visual() = RandomStream(seeds.Next());
}

RandomStream& Random::Game()
{
    static RandomStream stream(std::random_device{}());
    return stream;
}

RandomStream& Random::Visual()
{
    static RandomStream stream(std::random_device{}());
    return stream;
}

std::string Random::CryptoBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("The cryptographic random source failed");
    return bytes;
}
} // namespace ox
