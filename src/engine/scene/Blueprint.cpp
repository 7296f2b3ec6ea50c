/*
 * Turns an expanded element tree into plain blueprints of nodes, their placement and their
 * component types. SceneBlueprint::From checks the root and hands each child to
 * NodeBlueprint::From, which calls itself for nested nodes. There the node's own attributes are
 * read, then removed, and the rest stays with the element in a ComponentBlueprint. Tags are
 * resolved through Components, so types must be registered first.
 */
#include "engine/scene/Blueprint.h"

#include "engine/core/Format.h"
#include "engine/scene/Components.h"

#include <algorithm>
#include <utility>

namespace ox
{
namespace
{

struct NamedAnchor
{
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Y grows upward, so "top" is y 1. An axis whose min and max differ is stretched: "fill-top" spans
// x from 0 to 1 at y 1.
const NamedAnchor NamedAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
};

// What ReadIdentity and ReadPlacement read has to be listed here too, or AllowOnly would refuse it
// on a <Node>.
constexpr std::string_view NodeAttributes[] = {"name",   "at",    "size",     "anchor", "pivot",
                                               "margin", "scale", "rotation", "hidden", "active"};

Vec2 ReadPair(const Attribute& attribute)
{
    const std::vector<float> numbers = attribute.Numbers(2, 2);
    return {numbers[0], numbers[1]};
}

void ReadAnchor(const Attribute& attribute, NodeBlueprint& node)
{
    const auto named = std::ranges::find(NamedAnchors, attribute.value, &NamedAnchor::name);
    if (named != std::end(NamedAnchors))
    {
        node.anchorMin = named->min;
        node.anchorMax = named->max;
        // The pivot follows a named anchor: (0, 1) for "top-left", (0.5, 0.5) for "fill-x".
        // Anchors given as numbers leave it alone.
        node.pivot = (named->min + named->max) * 0.5f;
        return;
    }
    const std::vector<float> numbers = attribute.Numbers(2, 4);
    if (numbers.size() == 3)
        attribute.Fail("needs 2 or 4 numbers");
    node.anchorMin = {numbers[0], numbers[1]};
    // With two numbers these are the first two again, so min equals max and nothing stretches.
    node.anchorMax = {numbers[numbers.size() - 2], numbers.back()};
}

// Insets the stretched axes and skips the others. With left 10, right 20 and pivot 0.5, the width
// delta drops by 30 and x moves by 10 * 0.5 - 20 * 0.5 = -5, which puts the edges 10 and 20 inside
// the anchors.
void ApplyMargin(const Insets& margin, NodeBlueprint& node)
{
    const Vec2 low(margin.left, margin.bottom);
    const Vec2 high(margin.right, margin.top);
    for (const int axis : {0, 1})
    {
        if (node.anchorMin[axis] == node.anchorMax[axis])
            continue;
        node.sizeDelta[axis] -= low[axis] + high[axis];
        node.position[axis] += low[axis] * (1 - node.pivot[axis]) - high[axis] * node.pivot[axis];
    }
}

void ReadPlacement(const Element& element, NodeBlueprint& node)
{
    if (const Attribute* at = element.Find("at"))
    {
        const std::vector<float> numbers = at->Numbers(2, 3);
        node.position = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
    }
    if (const Attribute* size = element.Find("size"))
        node.sizeDelta = ReadPair(*size);
    if (const Attribute* anchor = element.Find("anchor"))
        ReadAnchor(*anchor, node);
    // Drops even a given size on stretched axes. This must precede the margin, which subtracts
    // from the same sizeDelta.
    for (const int axis : {0, 1})
        if (element.anchoredAfterSizing && node.anchorMin[axis] != node.anchorMax[axis])
            node.sizeDelta[axis] = 0;
    // Comes after the anchor, whose name may set a pivot that this overrides, and before the
    // margin, which computes with it.
    if (const Attribute* pivot = element.Find("pivot"))
        node.pivot = ReadPair(*pivot);
    if (const Attribute* margin = element.Find("margin"))
        ApplyMargin(ReadInsets(*margin), node);
    if (const Attribute* scale = element.Find("scale"))
        node.scale = ReadFactors(*scale);
    if (const Attribute* rotation = element.Find("rotation"))
        node.rotation = rotation->Numbers(1, 1).front();
}

void ReadIdentity(const Element& element, NodeBlueprint& node)
{
    const Attribute* name = element.Find("name");
    node.name = name ? name->value : element.tag;
    // A name can come from another place than its element, so its own origin decides the
    // definition.
    node.definition = (name ? name->origin : element.origin).definition;
    node.innerNames = element.innerNames;

    const Attribute* hidden = element.Find("hidden");
    const Attribute* active = element.Find("active");
    node.hidden = hidden && hidden->Truth();
    // Hidden wins over active="true".
    node.active = !node.hidden && (!active || active->Truth());
}

ComponentBlueprint ReadComponent(Element element)
{
    ComponentBlueprint blueprint;
    // Follows standsOn down to the type that stands on nothing. Inserting at the front puts that
    // one first and the tag's own type last, where HoldsActive looks for it.
    for (std::string_view name = element.tag; !name.empty(); name = blueprint.types.front()->standsOn)
    {
        const ComponentType* type = Components::Find(name);
        if (!type)
            element.origin.Fail(Format("<{0}> is no known element", name));
        blueprint.types.insert(blueprint.types.begin(), type);
    }
    if (const Attribute* enabled = element.Find("enabled"))
        blueprint.enabled = enabled->Truth();
    element.Remove("enabled");
    element.attributes.shrink_to_fit();
    blueprint.element = std::move(element);
    return blueprint;
}

// Does not look below an inactive node. A type that a widget merely stands on does not count,
// since the last type alone is compared.
bool HoldsActive(const std::vector<NodeBlueprint>& nodes, const ComponentType& type)
{
    const auto isOfType = [&](const ComponentBlueprint& component) { return component.types.back() == &type; };
    return std::ranges::any_of(nodes, [&](const NodeBlueprint& node) {
        return node.active && (std::ranges::any_of(node.components, isOfType) || HoldsActive(node.children, type));
    });
}

} // namespace

NodeBlueprint NodeBlueprint::From(Element element)
{
    if (!MakesNode(element.tag))
        element.origin.Fail(Format("<{0}> stands where a node is needed", element.tag));

    NodeBlueprint node;
    ReadIdentity(element, node);
    ReadPlacement(element, node);
    for (const std::string_view name : NodeAttributes)
        element.Remove(name);

    // Taken out before the element is moved into ReadComponent; the loop below still needs them.
    std::vector<Element> children = std::exchange(element.children, {});
    // A plain node has no component to take further attributes, so any that remain are errors.
    if (element.tag == "Node")
        element.AllowOnly({});
    else
        node.components.push_back(ReadComponent(std::move(element)));

    for (Element& child : children)
    {
        // A child that makes no node joins this one as a component, after the widget's own, and
        // keeps its child elements. A <Slot> still present here is dropped with its content.
        if (!MakesNode(child.tag))
            node.components.push_back(ReadComponent(std::move(child)));
        else if (child.tag != "Slot")
            node.children.push_back(From(std::move(child)));
    }
    return node;
}

SceneBlueprint SceneBlueprint::From(Element element)
{
    if (element.tag != "Scene")
        element.origin.Fail("a scene file's root is <Scene>");
    element.AllowOnly({"controller"});

    SceneBlueprint scene;
    if (const Attribute* controller = element.Find("controller"))
    {
        scene.controller = Components::Find(controller->value);
        if (!scene.controller)
            controller->Fail("names no component");
    }
    for (Element& child : element.children)
        scene.nodes.push_back(NodeBlueprint::From(std::move(child)));
    // Can be checked only once the nodes are built. Find cannot return null here, as the
    // controller was set from that attribute.
    if (scene.controller && !HoldsActive(scene.nodes, *scene.controller))
        element.Find("controller")->Fail("is on no active node of the scene");
    return scene;
}

bool MakesNode(std::string_view tag)
{
    const ComponentType* type = Components::Find(tag);
    return type ? type->isWidget : tag == "Node" || tag == "Use" || tag == "Slot";
}

// One number serves both axes: "2" gives (2, 2).
Vec2 ReadFactors(const Attribute& attribute)
{
    const std::vector<float> numbers = attribute.Numbers(1, 2);
    return {numbers.front(), numbers.back()};
}

Insets ReadInsets(const Attribute& attribute)
{
    const std::vector<float> numbers = attribute.Numbers(1, 4);
    if (numbers.size() == 3)
        attribute.Fail("needs 1, 2 or 4 numbers");
    if (numbers.size() == 4)
        return {numbers[0], numbers[1], numbers[2], numbers[3]};
    // One number fills all four places; two alternate, so "4 8" gives 4, 8, 4, 8.
    return {numbers.front(), numbers.back(), numbers.front(), numbers.back()};
}

} // namespace ox
