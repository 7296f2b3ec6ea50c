/*
 * Keeps definitions as raw elements and turns templates, machines and scenes into their final form
 * on first request. Add files each definition under its kind and name; a lookup by name tries its
 * cache, and on a miss expands or parses the source and stores the result. Maps and deques do not
 * move their entries as they grow, so the pointers and references handed out stay valid.
 */
#include "engine/scene/Library.h"

#include "engine/core/Format.h"
#include "engine/core/Process.h"
#include "engine/platform/Content.h"
#include "engine/scene/Expansion.h"

namespace ox
{

Library& Library::Get()
{
    return Process::Get<Library>();
}

Library::Library()
{
    for (const std::string& path : Content::List("Library", ".xml"))
        Add(Content::ReadXml(path));
}

void Library::Add(const XmlDocument& document)
{
    const XmlElement root = document.root();
    if (root.name() != "Library")
        root.Fail("a library file's root is <Library>");

    // Origins point to this string, so it has to live as long as the elements read from the file.
    const std::string& file = _files.emplace_back(root.file());
    for (const XmlElement& xml : root.children())
    {
        const auto ofKind = _definitions.find(xml.name());
        if (ofKind == _definitions.end())
            xml.Fail(Format("a library cannot hold <{0}>", xml.name()));

        Element definition = Element::From(xml, file, ++_definitionCount);
        const std::string name = definition.Require("name");
        // Without it, a template's attributes are exactly its parameters, and a style cannot pass
        // its own name on to the elements that use it.
        definition.Remove("name");
        const auto [entry, isNew] = ofKind->second.try_emplace(name, std::move(definition));
        if (!isNew)
            xml.Fail(Format("\"{0}\" is already defined in {1}", name, *entry->second.origin.file));
    }
}

const SceneBlueprint& Library::ReadScene(const XmlDocument& document)
{
    const XmlElement root = document.root();
    Element scene = Element::From(root, _files.emplace_back(root.file()), ++_definitionCount);
    return _scenes.emplace_back(SceneBlueprint::From(Expand(std::move(scene), *this)));
}

const SceneBlueprint& Library::GetScene(const std::string& name)
{
    // A scene that fails to read leaves no entry here, so the next call tries again.
    if (!_scenesByName.contains(name))
        _scenesByName.emplace(name, &ReadScene(Content::ReadXml("Scenes/" + name + ".xml")));
    return *_scenesByName.at(name);
}

const NodeBlueprint* Library::FindTemplate(std::string_view name)
{
    if (const auto known = _templates.find(name); known != _templates.end())
        return &known->second;
    const Element* definition = FindDefinition("Template", name);
    if (!definition)
        return nullptr;

    const Origin origin{definition->origin.file, definition->origin.line, ++_definitionCount};
    // The element that a scene would hold to use the template with its defaults. Its name is the
    // part after the last slash: "ui/Button" gives "Button". Without a slash, rfind's npos + 1 is
    // 0, which takes the whole name.
    Element use{.tag = "Use", .origin = origin};
    use.Set({"template", std::string(name), origin});
    use.Set({"name", std::string(name.substr(name.rfind('/') + 1)), origin});
    return &_templates.emplace(name, NodeBlueprint::From(Expand(std::move(use), *this))).first->second;
}

const Machine* Library::FindMachine(std::string_view name)
{
    if (const auto known = _machines.find(name); known != _machines.end())
        return &known->second;
    const Element* definition = FindDefinition("Machine", name);
    return definition ? &_machines.emplace(name, Machine::Parse(*definition)).first->second : nullptr;
}

std::optional<Color> Library::ParseColor(std::string_view text) const
{
    const std::vector<std::string> words = SplitWords(text);
    if (words.empty() || words.size() > 2)
        return std::nullopt;

    // "Accent 0.5" takes the hex value of Accent and gives it an alpha of 0.5. The value of a
    // named colour must itself be hex; another name there is not followed and yields nothing.
    const Element* named = FindDefinition("Color", words.front());
    const std::string hex = named ? named->Require("value") : words.front();
    const std::optional<Color> color = hex.starts_with('#') ? Color::Parse(hex) : std::nullopt;
    if (!color || words.size() == 1)
        return color;
    const std::optional<float> opacity = ParseFloat(words.back());
    return opacity ? std::optional(color->WithAlpha(*opacity)) : std::nullopt;
}

const Element* Library::FindDefinition(std::string_view tag, std::string_view name) const
{
    // `tag` must be one of the four kinds that `_definitions` starts with.
    const ByName<Element>& ofKind = _definitions.find(tag)->second;
    const auto found = ofKind.find(name);
    return found != ofKind.end() ? &found->second : nullptr;
}

std::vector<std::string> Library::Names(std::string_view tag) const
{
    std::vector<std::string> names;
    for (const auto& entry : _definitions.find(tag)->second)
        names.push_back(entry.first);
    return names;
}

} // namespace ox
