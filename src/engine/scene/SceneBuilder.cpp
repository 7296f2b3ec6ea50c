/*
 * Builds node trees from blueprints and connects them. Make creates a whole tree with its
 * components, BindAll then fills in their fields, and CreateTree and RefreshRunningTree bring it
 * to life. Binding has to wait for the whole tree because a field may refer to a node that comes
 * later; Resolve finds such nodes by running a NameSearch in ever wider surroundings. If binding
 * fails, the new roots are deleted and the exception goes on to the caller.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/core/Format.h"
#include "engine/scene/Components.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace ox
{
namespace
{

/// Looks for the best node of a name: one named by the same file or template as the reference, then the shallowest.
class NameSearch
{
public:
    NameSearch(std::string_view name, const Attribute& attribute) : _name(name), _attribute(attribute) {}

    // `except` is a subtree that an earlier, narrower search has been through already.
    void Visit(Node& node, const Node* except, int depth = 0)
    {
        Consider(node, depth);
        VisitChildren(node, except, depth);
    }

    void VisitChildren(const Node& node, const Node* except, int depth = 0)
    {
        for (Node* child : node.children())
            if (child != except)
                Visit(*child, except, depth + 1);
    }

    Node* Result() const
    {
        // A tie matters only once the search is over, since a better node may still have turned up
        // after it. Null means that nothing matched, and the caller looks further out.
        if (_isTie)
            _attribute.Fail(Format("could mean several nodes, such as {0}", _best->path()));
        return _best;
    }

private:
    void Consider(Node& node, int depth)
    {
        const NodeBlueprint* blueprint = SceneBuilder::BlueprintOf(node);
        const int definition = _attribute.origin.definition;
        // A node also answers to its inner names, whatever it is called now, but only for
        // references from the definition that gave the name.
        const bool byInnerName = blueprint && std::ranges::any_of(blueprint->innerNames, [&](const Attribute& name) {
                                     return name.origin.definition == definition && name.value == _name;
                                 });
        if (!byInnerName && node.name != _name)
            return;

        const bool isForeign = !byInnerName && !(blueprint && blueprint->definition == definition);
        // Pairs compare by their first member first and false comes before true, so a node of the
        // same definition at depth 5 beats a foreign one at depth 1.
        const std::pair rank(isForeign, depth);
        if (_best && rank > _bestRank)
            return;
        // Judged anew for each node that gets here: two at depth 2 tie, but one of the same kind
        // at depth 1 then clears the tie.
        _isTie = _best && rank == _bestRank;
        _best = &node;
        _bestRank = rank;
    }

    std::string_view _name;
    const Attribute& _attribute;
    Node* _best = nullptr;
    std::pair<bool, int> _bestRank;
    bool _isTie = false;
};

void CopyPlacement(const Node& from, Node& to)
{
    to.anchoredPosition = from.anchoredPosition;
    to.localZ = from.localZ;
    to.sizeDelta = from.sizeDelta;
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    to.pivot = from.pivot;
    to.localScale = from.localScale;
    to.localRotation = from.localRotation;
}

} // namespace

void SceneBuilder::Build(const SceneBlueprint& scene)
{
    SceneBuilder builder;
    for (const NodeBlueprint& blueprint : scene.nodes)
        builder._roots.push_back(&builder.Make(blueprint, Scene::root()));
    builder.BindAll();

    Component* controller = nullptr;
    // The first match in the tree wins. The search starts at the scene's root, so nodes kept from
    // an earlier scene take part.
    for (Component* component : Scene::root().ComponentsInTree(false))
        if (!controller && scene.controller && scene.controller->matches(*component))
            controller = component;

    for (Node* root : builder._roots)
        root->CreateTree(controller);
    // Comes after CreateTree has gone through every new root, and before anything is set running.
    if (controller)
        controller->Create();
    Scene::root().RefreshRunningTree();
}

void SceneBuilder::BuildInactive(const SceneBlueprint& scene, Node& top, std::span<const std::string_view> roots)
{
    // Below an active node the new ones would count as active without ever having been created.
    if (top._activeInHierarchy)
        throw std::logic_error("A scene is built ahead only below an inactive node");
    SceneBuilder builder;
    // Names are compared with the uppermost nodes alone. References are bound all the same, so one
    // that leads to a node left out here can fail the whole build.
    for (const NodeBlueprint& blueprint : scene.nodes)
        if (roots.empty() || std::ranges::find(roots, blueprint.name) != roots.end())
            builder._roots.push_back(&builder.Make(blueprint, top));
    builder.BindAll();
}

Node& SceneBuilder::Build(const NodeBlueprint& blueprint, Node& parent, const Node* original)
{
    SceneBuilder builder;
    Node& node = builder.Make(blueprint, parent);
    // Above() recognises the copy by its place at the front of `_roots`, so this must be set
    // before binding.
    builder._roots = {&node};
    builder._original = original;
    if (original)
    {
        // The original may have been switched or moved since it was made, so its present state
        // overrides the blueprint's.
        node._active = original->_active;
        node.UpdateActiveFlags();
        CopyPlacement(*original, node);
    }
    builder.BindAll();

    if (parent._activeInHierarchy)
        node.CreateTree(nullptr);
    node.RefreshRunningTree();
    return node;
}

Node& SceneBuilder::Make(const NodeBlueprint& blueprint, Node& parent)
{
    Node& node = Node::Create(blueprint.name, &parent);
    // The address is kept and read again by BindTree and NameSearch, so the blueprint must outlive
    // its use there.
    node._blueprint = &blueprint;
    node.anchoredPosition = blueprint.position;
    node.localZ = blueprint.position.z;
    node.sizeDelta = blueprint.sizeDelta;
    node.anchorMin = blueprint.anchorMin;
    node.anchorMax = blueprint.anchorMax;
    node.pivot = blueprint.pivot;
    node.localScale = blueprint.scale;
    node.localRotation = blueprint.rotation;
    node._active = blueprint.active;
    node.UpdateActiveFlags();

    for (const ComponentBlueprint& group : blueprint.components)
    {
        for (const ComponentType* type : group.types)
            node.Attach(type->make());
        // A group may make several components; the flag goes to the last of them. It needs at
        // least one type, or back() may have nothing to return.
        node._components.back()->_enabled = group.enabled;
    }
    for (const NodeBlueprint& child : blueprint.children)
        Make(child, node);
    return node;
}

void SceneBuilder::BindAll()
{
    try
    {
        for (Node* root : _roots)
            BindTree(*root);
    }
    catch (...)
    {
        // Nothing half-bound may ever run.
        for (Node* root : _roots)
            delete root;
        throw;
    }
}

void SceneBuilder::BindTree(Node& node) const
{
    // Components lie in the order in which Make attached them, so counting through the groups
    // finds them again: after a first group of two types, the second begins at index 2.
    std::size_t index = 0;
    for (const ComponentBlueprint& group : node._blueprint->components)
    {
        BindComponents(group, node, index);
        index += group.types.size();
    }
    for (Node* child : node._children)
        BindTree(*child);
}

void SceneBuilder::BindComponents(const ComponentBlueprint& blueprint, Node& node, std::size_t firstIndex) const
{
    // Shared by the whole group, as its components read different parts of one element. What is
    // left over can be told only after the last of them has been bound.
    Binder::Source source{*this, blueprint.element, node};
    for (std::size_t i = 0; i < blueprint.types.size(); ++i)
    {
        Component& component = *node._components[firstIndex + i];
        Binder binder(&component, &source);
        component.Bind(binder);
    }
    source.RefuseUnread();
}

Node* SceneBuilder::Above(const Node& node) const
{
    // A copy may be put somewhere else entirely, yet its outward references should go on from
    // where the original stands.
    return _original && &node == _roots.front() ? _original->_parent : node._parent;
}

Node& SceneBuilder::Resolve(std::string_view reference, Node& from, const Attribute& attribute) const
{
    if (!reference.starts_with('#'))
        attribute.Fail("is no reference: one starts with #");
    if (reference == "#")
        return from;

    const std::vector<std::string> names = Split(reference.substr(1), '/');
    Node* found = nullptr;
    // Searches `from` and all below it, then its parent's tree without that part, and so on
    // outwards. The first surroundings with a match end the search, even if a node of the same
    // definition lies further out.
    for (Node *around = &from, *searched = nullptr; around && !found; searched = std::exchange(around, Above(*around)))
    {
        NameSearch search(names.front(), attribute);
        search.Visit(*around, searched);
        found = search.Result();
    }
    // Later names are looked for below the node found so far, at any depth but never the node
    // itself: "#List/List" means a List inside a List.
    for (std::size_t i = 1; found && i < names.size(); ++i)
    {
        NameSearch search(names[i], attribute);
        search.VisitChildren(*found, nullptr);
        found = search.Result();
    }
    if (!found)
        attribute.Fail(Format("finds no node {0}", reference));
    return *found;
}

void Binder::Source::RefuseUnread() const
{
    // Catches misspelt names, which would otherwise be ignored without a word.
    for (std::size_t i = 0; i < attributesRead.size(); ++i)
        if (!attributesRead[i])
            element.attributes[i].Fail(Format("is no attribute of <{0}>", element.tag));
    for (std::size_t i = 0; i < childrenRead.size(); ++i)
        if (!childrenRead[i])
            element.children[i].origin.Fail(Format("<{0}> cannot hold <{1}>", element.tag, element.children[i].tag));
}

} // namespace ox
