#pragma once

#include "engine/scene/Node.h"

#include <string_view>
#include <vector>

// Finding nodes by name and under the pointer. A search by name goes depth first, begins with the root itself and
// includes inactive nodes.
namespace ox::Utility
{

/// The first node of that name in any letter case; null when there is none.
Node* Search(Node& root, std::string_view name);
/// The nodes whose names begin with `keyword`. It does not look below a match.
std::vector<Node*> SearchAllStartsWith(Node& root, std::string_view keyword);

/// The T on the node that `Search` finds; null when either is missing.
template <class T>
T* Get(Node& root, std::string_view name)
{
    const Node* found = Search(root, name);
    return found ? found->Get<T>() : nullptr;
}

/// The interface elements under the pointer, topmost first.
std::vector<Node*> NodesUnderPointer();
bool IsPointerOverUIObject();
bool IsPointerOver(const Node& target);
/// Over the target or anything below it.
bool IsPointerOverChildOf(const Node& target);

/// The T of the topmost element under the pointer that has one.
template <class T>
T* GetCurrentSelectedObject()
{
    for (const Node* hit : NodesUnderPointer())
        if (T* component = hit->Get<T>())
            return component;
    return nullptr;
}

} // namespace ox::Utility
