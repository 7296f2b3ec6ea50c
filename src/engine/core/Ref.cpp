/*
 * Hands out slots in a shared table of generations; a handle counts as alive while the generation
 * it stored equals that of its slot. Slots of destroyed lifetimes are used again.
 */
#include "engine/core/Ref.h"

#include "engine/core/Process.h"

#include <stdexcept>

namespace ox
{
namespace
{

std::vector<std::uint32_t> freeSlots;

struct ProcessLife : Lifetime
{
};

} // namespace

Lifetime::Lifetime()
{
    if (freeSlots.empty())
    {
        _slot = static_cast<std::uint32_t>(_generations.size());
        _generations.push_back(1);
        return;
    }
    _slot = freeSlots.back();
    freeSlots.pop_back();
}

Lifetime::~Lifetime()
{
    // Moves the generation on before the slot is reused: handles that stored 5 stay dead when the
    // next lifetime takes the slot at 6.
    Renew();
    freeSlots.push_back(_slot);
}

Owner Owner::Process()
{
    return Process::Get<ProcessLife>();
}

void ThrowNullRef()
{
    throw std::logic_error("An object was used that is missing or has been destroyed");
}

} // namespace ox
