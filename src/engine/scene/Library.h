#pragma once

#include "engine/animation/Machine.h"
#include "engine/core/Color.h"
#include "engine/scene/Blueprint.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ox
{

class XmlDocument;

/// The colours, styles, templates and machines of content/Library, and the scenes made of them. Each is worked out at
/// its first use and kept, at the same address, while the engine runs.
class Library
{
public:
    static Library& Get();

    /// Takes in the definitions of a <Library> document.
    void Add(const XmlDocument& document);
    const SceneBlueprint& ReadScene(const XmlDocument& document);
    /// Throws ContentError when the scene is missing or broken.
    const SceneBlueprint& GetScene(const std::string& name);
    const NodeBlueprint* FindTemplate(std::string_view name);
    const Machine* FindMachine(std::string_view name);
    /// A hex or named colour, with an optional opacity after it.
    std::optional<Color> ParseColor(std::string_view text) const;

    /// The element that defines a name; `tag` is "Color", "Style", "Template" or "Machine".
    const Element* FindDefinition(std::string_view tag, std::string_view name) const;
    std::vector<std::string> Names(std::string_view tag) const;

private:
    friend class Process;
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    Library();

    std::deque<std::string> _files;
    int _definitionCount = 0;
    ByName<ByName<Element>> _definitions{{"Color", {}}, {"Style", {}}, {"Template", {}}, {"Machine", {}}};
    ByName<NodeBlueprint> _templates;
    ByName<Machine> _machines;
    std::deque<SceneBlueprint> _scenes;
    ByName<const SceneBlueprint*> _scenesByName;
};

} // namespace ox
