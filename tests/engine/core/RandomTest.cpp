/*
 * Checks the spread of a seeded stream and that a seed repeats the draws.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace ox
{
TEST(Random, CoversARangeEvenlyWithoutItsUpperEnd)
{
    RandomStream stream(1);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i)
        ++counts[stream.Range(-1, 2)];

    EXPECT_EQ(counts.size(), 3u);
    for (const int value : {-1, 0, 1})
        EXPECT_NEAR(counts[value], 1000, 100);
    // An empty range returns its lower end.
    EXPECT_EQ(stream.Range(4, 4), 4);
}

TEST(Random, ASeedRepeatsTheGameWhateverIsDrawnForLooks)
{
    Random::Seed(7);
    const float first = Random::Value();

    Random::Seed(7);
    // Visual draws come from a stream of their own, so they do not shift the game's.
    Random::Visual().Next();
    EXPECT_EQ(Random::Value(), first);
    EXPECT_NE(Random::Value(), first);
}
} // namespace ox
