/*
 * Walks the node tree to find nodes by name, and asks the pointer's raycast which interface
 * elements it hits. The pointer tests all build on `NodesUnderPointer`, which casts anew on each
 * call, so code that needs several answers should keep one result.
 */
#include "foundations/common/Nodes.h"

#include "engine/core/Format.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointer.h"
#include "foundations/common/Collections.h"

namespace ox::Utility
{

Node* Search(Node& root, std::string_view name)
{
    if (EqualsIgnoreCase(root.name, name))
        return &root;
    for (Node* child : root.children())
        if (Node* found = Search(*child, name))
            return found;
    return nullptr;
}

std::vector<Node*> SearchAllStartsWith(Node& root, std::string_view keyword)
{
    // Unlike `Search`, this comparison respects letter case. A match ends the descent, so matching
    // nodes nested in it are not reported.
    if (root.name.starts_with(keyword))
        return {&root};
    std::vector<Node*> found;
    for (Node* child : root.children())
        std::ranges::copy(SearchAllStartsWith(*child, keyword), std::back_inserter(found));
    return found;
}

std::vector<Node*> NodesUnderPointer()
{
    return Pointer::RaycastUi(Input::pointerPosition());
}

bool IsPointerOverUIObject()
{
    return !NodesUnderPointer().empty();
}

bool IsPointerOver(const Node& target)
{
    // Only a hit on the target itself counts; a child that is hit alone does not.
    return Contains(NodesUnderPointer(), &target);
}

bool IsPointerOverChildOf(const Node& target)
{
    return std::ranges::any_of(NodesUnderPointer(), [&](const Node* hit) { return hit->IsWithin(target); });
}

} // namespace ox::Utility
