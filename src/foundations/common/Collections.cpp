/*
 * Draws a number from 1 to the sum and subtracts weights until none is left: with weights 2, 0, 3,
 * drawing 3 gives index 2.
 */
#include "foundations/common/Collections.h"

#include <numeric>

namespace ox::Utility
{

int GetWeightedRandom(std::span<const int> weights, int sum, RandomStream& random)
{
    if (sum < 0)
        sum = std::accumulate(weights.begin(), weights.end(), 0);

    // Starting at 1 keeps a leading weight of 0 from being chosen.
    int left = random.Range(0, std::max(sum, 0)) + 1;
    for (int index = 0; index < std::ssize(weights); ++index)
    {
        left -= weights[index];
        if (left <= 0)
            return index;
    }
    return -1;
}

} // namespace ox::Utility
