/*
 * Keeps the tree of nodes and the state derived from it. Nodes are owned by their parent, below
 * the scene's root, and cache whether they and all their ancestors are active. When that changes,
 * the flags of the whole subtree are updated first, then components are created, and last it is
 * refreshed which of them run, so none wakes amid half-updated flags.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Blueprint.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace ox
{

Node& Node::Create(std::string name, Node* parent)
{
    Node& node = *new Node;
    node.name = std::move(name);
    node.Link(parent ? *parent : Scene::root());
    node.UpdateActiveFlags();
    return node;
}

Node::~Node()
{
    // Each child unlinks itself in its destructor, which shortens this list and ends the loop.
    while (!_children.empty())
        delete _children.back();
    // All components stop before the first is destroyed, so they can still reach one another while
    // stopping.
    for (const auto& component : _components)
        component->StopRunning();
    _components.clear();
    Unlink();
}

void Node::Destroy()
{
    Scene::DestroyLater(*this);
}

void Node::SetActive(bool active)
{
    _active = active && !_dying;
    RefreshActive();
}

void Node::RefreshActive()
{
    const bool wasActive = _activeInHierarchy;
    if (wasActive == (_active && _parent->_activeInHierarchy))
        return;
    UpdateActiveFlags();
    if (!wasActive)
        CreateTree(nullptr);
    RefreshRunningTree();
}

void Node::UpdateActiveFlags()
{
    _activeInHierarchy = _active && _parent->_activeInHierarchy;
    // A child whose flag already fits is skipped with its whole subtree, which then fits as well.
    for (Node* child : _children)
        if (child->_activeInHierarchy != (child->_active && _activeInHierarchy))
            child->UpdateActiveFlags();
}

void Node::CreateTree(const Component* except)
{
    // Inactive nodes wait until they are activated, except those that their blueprint hides: these
    // are created with the rest.
    if (!_active && !(_blueprint && _blueprint->hidden))
        return;
    // A component's creation may add components and children.
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (_components[i].get() != except)
            _components[i]->Create();
    for (Node* child : std::vector(_children))
        child->CreateTree(except);
}

void Node::RefreshRunningTree()
{
    // Inactive nodes are included because after a deactivation theirs are the components that have
    // to stop.
    for (Component* component : ComponentsInTree(true))
        component->RefreshRunning();
}

Node* Node::parent() const
{
    return _parent && _parent->_parent ? _parent : nullptr;
}

void Node::Link(Node& parent)
{
    _parent = &parent;
    parent._children.push_back(this);
}

void Node::Unlink()
{
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = nullptr;
}

void Node::SetParent(Node* parent, bool keepWorld)
{
    Node& newParent = parent ? *parent : Scene::root();
    if (&newParent == _parent)
        return SetAsLastSibling();
    if (newParent.IsWithin(*this))
        throw std::logic_error("A node cannot be put below itself: " + path());

    // Both are read while the old parent is still linked; afterwards they would describe the new
    // place.
    const Affine oldSpace = ParentToWorld();
    const Affine world = localToWorld();
    Unlink();
    Link(newParent);
    if (keepWorld)
        KeepInWorld(world, oldSpace);
    RefreshActive();
}

void Node::KeepInWorld(const Affine& world, const Affine& oldSpace)
{
    const Affine space = ParentToWorld();
    const Affine local = space.Inverse() * world;
    SetLocalPosition(Vec3(local.origin, local.z));
    // With unchanged axes the old scale and rotation still hold exactly, and a node flattened to
    // no area has no reliable angle to recover.
    if ((space.xAxis == oldSpace.xAxis && space.yAxis == oldSpace.yAxis) || local.Determinant() == 0)
        return;
    // A mirroring goes wholly into the x scale, which leaves the y axis to give the angle:
    // pointing to (-1, 0), it yields atan2(1, 0), or 90 degrees.
    localScale = {std::copysign(Length(local.xAxis), local.Determinant()), Length(local.yAxis)};
    localRotation = std::atan2(-local.yAxis.x, local.yAxis.y) * RadiansToDegrees;
}

int Node::siblingIndex() const
{
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void Node::SetSiblingIndex(int index)
{
    std::vector<Node*>& siblings = _parent->_children;
    std::erase(siblings, this);
    // The count no longer includes this node: moving A in A, B, C to index 5 clamps to 2 and gives
    // B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->childCount()), this);
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(_parent->childCount());
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view wanted) const
{
    for (Node* child : _children)
        if (Node* found = child->name == wanted ? child : child->Find(wanted))
            return found;
    return nullptr;
}

std::string Node::path() const
{
    return parent() ? parent()->path() + "/" + name : name;
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    component->_node = this;
    return *_components.emplace_back(std::move(component));
}

void Node::Wake(Component& component)
{
    if (!_activeInHierarchy)
        return;
    component.Create();
    component.RefreshRunning();
}

std::vector<Component*> Node::ComponentsInTree(bool includeInactive) const
{
    std::vector<Component*> components;
    CollectComponents(components, includeInactive);
    return components;
}

void Node::CollectComponents(std::vector<Component*>& components, bool includeInactive) const
{
    // The starting node counts even when it is inactive; only those below it are tested.
    for (const auto& component : _components)
        components.push_back(component.get());
    for (const Node* child : _children)
        if (includeInactive || child->_active)
            child->CollectComponents(components, includeInactive);
}

} // namespace ox
