/*
 * Keeps one process-wide table from keys to nodes, which `Awake` fills and `Get` reads.
 */
#include "battle/board/isometric/ObjectSelector.h"

#include "engine/core/Process.h"
#include "engine/scene/Binder.h"

#include <map>

namespace ox
{
namespace
{

struct Registry
{
    std::map<std::string, Ref<Node>> nodes;
};

} // namespace

Node* ObjectSelector::Get(const std::string& key)
{
    const auto& nodes = Process::Get<Registry>().nodes;
    const auto found = nodes.find(key);
    return found == nodes.end() ? nullptr : found->second.Get();
}

void ObjectSelector::Bind(Binder& bind)
{
    bind.Field("key", key);
}

void ObjectSelector::Awake()
{
    // The first living holder keeps the key; a later node takes over only once `Get` finds none.
    if (!Get(key))
        Process::Get<Registry>().nodes[key] = &node();
}

} // namespace ox
