/*
 * Keeps the process-wide table from names to component types.
 */
#include "engine/scene/Components.h"

#include "engine/core/Process.h"

#include <map>

namespace ox
{
namespace
{

struct Registry : std::map<std::string, ComponentType, std::less<>>
{
};

} // namespace

void Components::Add(ComponentType type)
{
    const std::string name = type.name;
    // Registering a name again replaces its type in place; map entries do not move, so pointers
    // from Find stay valid.
    Process::Get<Registry>().insert_or_assign(name, std::move(type));
}

const ComponentType* Components::Find(std::string_view name)
{
    const Registry& registry = Process::Get<Registry>();
    const auto found = registry.find(name);
    return found != registry.end() ? &found->second : nullptr;
}

} // namespace ox
