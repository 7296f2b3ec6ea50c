/*
 * Makes copies from a blueprint, either a template's or the one an existing node was built from,
 * and leaves the building to SceneBuilder. When an original node is set, it takes precedence over
 * the template.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/Library.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"

#include <stdexcept>

namespace ox
{

Prefab::Prefab(Node* original) : _original(original) {}

Prefab Prefab::Find(std::string_view name)
{
    Prefab prefab;
    prefab._blueprint = Library::Get().FindTemplate(name);
    return prefab;
}

std::vector<std::string> Prefab::AllNames()
{
    return Library::Get().Names("Template");
}

std::string Prefab::name() const
{
    if (_original)
        return _original->name;
    return _blueprint ? _blueprint->name : "";
}

Node& Prefab::Instantiate(Node* parent) const
{
    // A node made by code has no blueprint, hence the check that follows.
    const NodeBlueprint* blueprint = _original ? SceneBuilder::BlueprintOf(*_original) : _blueprint;
    if (!blueprint)
        throw std::logic_error("Only a template, or a node made from a file, can be copied");
    return SceneBuilder::Build(*blueprint, parent ? *parent : Scene::root(), _original.Get());
}

Node& Prefab::InstantiateActive(Node* parent) const
{
    Node& copy = Instantiate(parent);
    // The copy takes over the original's active flag, so a copy of a hidden node has to be
    // switched on after building.
    copy.SetActive(true);
    return copy;
}

void Prefab::HideOriginal() const
{
    if (_original)
        _original->SetActive(false);
}

} // namespace ox
