#pragma once

#include "engine/scene/Binder.h"
#include "engine/scene/Blueprint.h"

#include <span>
#include <string_view>
#include <vector>

namespace ox
{

/// Makes nodes from blueprints: first the whole tree, then every field, and only then creation and enabling.
class SceneBuilder
{
public:
    /// Adds a scene's nodes to the running scene.
    static void Build(const SceneBlueprint& scene);
    /// Adds a scene's uppermost nodes that `roots` names, or all when it is empty, below `top`, which is inactive:
    /// they are made and bound but not created, so that nothing of them runs. It is how a scene to come is painted.
    static void BuildInactive(const SceneBlueprint& scene, Node& top, std::span<const std::string_view> roots);
    /// `original` is the node being copied, if any: references that lead out of the copy go on from its place.
    static Node& Build(const NodeBlueprint& blueprint, Node& parent, const Node* original);
    static const NodeBlueprint* BlueprintOf(const Node& node) { return node._blueprint; }

    /// The node that "#Name" or "#Outer/Inner" means, seen from `from`.
    Node& Resolve(std::string_view reference, Node& from, const Attribute& attribute) const;
    /// The next place to look, outwards.
    Node* Above(const Node& node) const;

private:
    Node& Make(const NodeBlueprint& blueprint, Node& parent);
    void BindAll();
    void BindTree(Node& node) const;
    void BindComponents(const ComponentBlueprint& blueprint, Node& node, std::size_t firstIndex) const;

    std::vector<Node*> _roots;
    const Node* _original = nullptr;
};

/// The element that a binder reads, and what has been read of it.
struct Binder::Source
{
    const SceneBuilder& builder;
    const Element& element;
    Node& node;
    std::vector<bool> attributesRead = std::vector<bool>(element.attributes.size());
    std::vector<bool> childrenRead = std::vector<bool>(element.children.size());
    const Attribute* current = nullptr;

    void RefuseUnread() const;
};

} // namespace ox
