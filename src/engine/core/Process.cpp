/*
 * Keeps a stack of destroy functions, which Process::Get fills and End empties.
 */
#include "engine/core/Process.h"

#include <vector>

namespace ox
{
namespace
{

std::vector<void (*)()> destroyers;

} // namespace

void Process::AtEnd(void (*destroy)())
{
    destroyers.push_back(destroy);
}

void Process::End()
{
    while (!destroyers.empty())
    {
        const auto destroy = destroyers.back();
        // Removed before the call, since a destructor may make another object and push its entry,
        // which this loop then reaches.
        destroyers.pop_back();
        destroy();
    }
}

} // namespace ox
