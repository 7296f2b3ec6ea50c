#pragma once

#include "engine/core/Ref.h"

namespace ox
{

class Binder;
class Node;

/// A behaviour or widget on a node. It is running while it is enabled and its node is active in the hierarchy.
class Component : public Object
{
public:
    Node& node() const { return *_node; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return _runningIndex != NotRunning; }

    /// The own active flag of this component's node.
    bool IsActive() const;
    void SetActive(bool active);

    /// Names the fields that files may set and the handlers that they may call. It does nothing else: it runs again
    /// whenever a handler is looked up.
    virtual void Bind(Binder&) {}

protected:
    /// Creation: once, at the node's first activation, after every field in the file is bound.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void Update() {}
    /// The animators' step of the frame, between the two updates.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. Everything destroyed along with it is still there.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class Node;
    friend class Scene;
    friend class SceneBuilder;

    static constexpr std::size_t NotRunning = static_cast<std::size_t>(-1);

    void Create();
    void RefreshRunning();
    void StopRunning();

    Node* _node = nullptr;
    std::size_t _runningIndex = NotRunning;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
};

} // namespace ox
