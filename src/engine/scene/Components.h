#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ox
{

/// A kind of component that files can name.
struct ComponentType
{
    std::string name;
    std::unique_ptr<Component> (*make)();
    bool (*matches)(const Component&);
    /// A widget's element makes a node of its own; any other component joins the node around it.
    bool isWidget = false;
    /// The widget whose components come before this one on that node, as a button stands on an image.
    std::string standsOn;
};

/// The names by which files know components. Each layer registers its own in one function.
namespace Components
{

void Add(ComponentType type);
const ComponentType* Find(std::string_view name);

template <class T>
ComponentType Describe(std::string name)
{
    return {std::move(name),
            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
            false,
            {}};
}

template <class T>
void Register(std::string name)
{
    Add(Describe<T>(std::move(name)));
}

template <class T>
void RegisterWidget(std::string name, std::string standsOn = {})
{
    ComponentType type = Describe<T>(std::move(name));
    type.isWidget = true;
    type.standsOn = std::move(standsOn);
    Add(std::move(type));
}

} // namespace Components
} // namespace ox
