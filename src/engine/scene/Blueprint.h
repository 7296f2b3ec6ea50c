#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Element.h"

#include <string>
#include <vector>

namespace ox
{

struct ComponentType;

/// The components that one element makes: a single one, or a widget and those it stands on. They share its attributes.
struct ComponentBlueprint
{
    std::vector<const ComponentType*> types;
    Element element;
    bool enabled = true;
};

/// A node as its file describes it, styles and templates worked in.
struct NodeBlueprint
{
    /// From an element that is already expanded.
    static NodeBlueprint From(Element element);

    std::string name;
    /// The scene or template that gave the name.
    int definition = 0;
    std::vector<Attribute> innerNames;

    Vec3 position{0};
    Vec2 sizeDelta{0};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 scale{1};
    float rotation = 0;
    bool active = true;
    /// Inactive, but created with what is around it.
    bool hidden = false;

    std::vector<ComponentBlueprint> components;
    std::vector<NodeBlueprint> children;
};

struct SceneBlueprint
{
    static SceneBlueprint From(Element element);

    /// The kind of component that is created last; may be null.
    const ComponentType* controller = nullptr;
    std::vector<NodeBlueprint> nodes;
};

/// True for the tags that make a node, as opposed to a component or one of its records.
bool MakesNode(std::string_view tag);

Vec2 ReadFactors(const Attribute& attribute);
Insets ReadInsets(const Attribute& attribute);

} // namespace ox
