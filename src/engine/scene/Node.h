#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ox
{

struct NodeBlueprint;

/// An object of the scene: a place in the tree, a rectangle with a transform, and components. y is up; a smaller z is
/// nearer. A node in the world simply has a rectangle of no size, so its anchored and local positions agree.
class Node final : public Object
{
public:
    /// An empty, active node, last among its siblings; at the top of the scene without a parent.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// Takes effect at the end of the frame, for everything below the node too.
    void Destroy();

    std::string name;
    /// Of the pivot, from the anchors.
    Vec2 anchoredPosition{0};
    float localZ = 0;
    /// What the rectangle adds to the area between its anchors: its size, when they meet.
    Vec2 sizeDelta{0};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 localScale{1};
    /// Degrees, counter-clockwise.
    float localRotation = 0;

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Null at the top of the scene.
    Node* parent() const;
    /// In sibling order, which is the order of drawing. Walk a copy when the loop changes the tree.
    const std::vector<Node*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    /// Makes it the last child. `keepWorld` keeps position, rotation and scale on screen, else the local values stay.
    void SetParent(Node* parent, bool keepWorld = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the ancestor itself too.
    bool IsWithin(const Node& ancestor) const;
    /// The first node of that name below this one, depth first, inactive ones included.
    Node* Find(std::string_view name) const;
    /// "Canvas/Shop/Buy", for messages.
    std::string path() const;

    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, localZ)); }
    /// In the world; under a screen canvas, a screen point.
    Vec3 position() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 point) { SetPosition(Vec3(point, position().z)); }
    float rotation() const;
    void SetRotation(float degrees);
    Affine localToWorld() const;

    /// Around the pivot, in the node's own space.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    /// Sets `sizeDelta` so that the rectangle has this size whatever its anchors.
    void SetSize(Vec2 size);
    /// The upright box around the rectangle's corners, in the space of `position`.
    Rect worldRect() const;
    /// The lower-left corner from the lower-left anchor, and the upper-right one from the upper-right anchor.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// For passes down the tree, which already know the parent's rectangle.
    Rect RectIn(const Rect& parentRect) const;
    Affine TransformIn(const Rect& parentRect) const;

    /// On an active node the component is created and enabled before this returns.
    template <class T>
    T& Add()
    {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>()));
        Wake(component);
        return component;
    }
    template <class T>
    T& GetOrAdd()
    {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }
    /// The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* Get() const
    {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    /// On this node or the nearest above it.
    template <class T>
    T* GetInParent() const
    {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParent<T>();
    }
    /// On this node and below it, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const
    {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree(includeInactive))
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        return matches;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const
    {
        const auto matches = GetAllInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Scene;
    friend class SceneBuilder;

    Node() = default;
    ~Node() override;

    Component& Attach(std::unique_ptr<Component> component);
    void Wake(Component& component);
    void Link(Node& parent);
    void Unlink();
    void RefreshActive();
    void UpdateActiveFlags();
    void CreateTree(const Component* except);
    void RefreshRunningTree();
    void KeepInWorld(const Affine& world, const Affine& oldSpace);
    std::vector<Component*> ComponentsInTree(bool includeInactive) const;
    void CollectComponents(std::vector<Component*>& components, bool includeInactive) const;
    Rect ParentRect() const;
    Affine ParentToWorld() const;
    Vec2 AnchorPoint(const Rect& parentRect) const;

    Node* _parent = nullptr;
    /// Owned: a node deletes its children.
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    /// What the node was made from; null for one made by code.
    const NodeBlueprint* _blueprint = nullptr;
    bool _active = true;
    bool _activeInHierarchy = true;
    /// Its destruction has begun: nothing can activate it again.
    bool _dying = false;
};

} // namespace ox
