#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace ox
{

class Node;
struct NodeBlueprint;

/// Something to make copies of: a template of the library, or a node of the scene.
class Prefab
{
public:
    Prefab() = default;
    /// A copy of a node is as its file describes it, with the original's present active flag and rectangle.
    Prefab(Node* original);
    Prefab(Ref<Node> original) : _original(original) {}

    /// Empty when the library has no template of exactly that name.
    static Prefab Find(std::string_view name);
    /// The templates of the library, sorted.
    static std::vector<std::string> AllNames();

    explicit operator bool() const { return _blueprint || _original; }
    /// The template's name after its last '/', or the original's name. Copies bear it too.
    std::string name() const;
    /// The node that is copied; null for a template.
    Node* original() const { return _original.Get(); }

    /// Makes a copy as the last child of `parent` (null: the top of the scene), keeping its local values.
    /// An active copy is created and enabled before this returns.
    Node& Instantiate(Node* parent = nullptr) const;
    /// The same, and activates the copy: the node that is copied is usually hidden.
    Node& InstantiateActive(Node* parent = nullptr) const;
    /// Deactivates the node that is copied; nothing for a template.
    void HideOriginal() const;

private:
    const NodeBlueprint* _blueprint = nullptr;
    Ref<Node> _original;
};

} // namespace ox
