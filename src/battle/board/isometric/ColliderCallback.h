#pragma once

#include "engine/scene/Collider.h"

#include <vector>

namespace ox
{

class ColliderCallback;

/// Hears what a `ColliderCallback` touches.
class ICollider2D
{
public:
    virtual void OnTriggerEnter(ColliderCallback&, Collider& /*other*/) {}
    virtual void OnTriggerStay(ColliderCallback&, Collider& /*other*/) {}
    virtual void OnTriggerExit(ColliderCallback&, Collider& /*other*/) {}

protected:
    ~ICollider2D() = default;
};

/// A hit box that is switched on for a while, and passes its contacts on.
class ColliderCallback : public Component, public IContactHandler
{
public:
    /// With a negative time it is on from now, for ever. Otherwise it waits for `Show`, which then lasts that long.
    void Init(Ref<ICollider2D> target, float time = -1);
    /// For that many seconds, or for its own time.
    void Show(float time = -1);
    void End() { SetActive(false); }
    /// Lets a box that hits only once hit the same colliders again.
    void ClearCallbackedList() { _callbacked.clear(); }

    void OnContactEnter(Collider& other) override;
    void OnContactStay(Collider& other) override;
    void OnContactExit(Collider& other) override;
    void Bind(Binder& bind) override;

private:
    void Update() override;

    Ref<ICollider2D> _target;
    float _time = -1;
    /// Negative for no limit.
    float _remainTime = -1;
    bool _onlyOneHit = false;
    std::vector<Ref<Node>> _callbacked;
};

} // namespace ox
