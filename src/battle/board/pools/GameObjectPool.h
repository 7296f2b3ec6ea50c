#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <deque>
#include <string>

namespace ox
{

/// Keeps inactive copies of one prefab: <GameObjectPool prefab="#Digit" initSize="20"/>.
/// Without a prefab, renting and returning throw.
class GameObjectPool : public Component
{
public:
    /// The copy that has waited longest, or a new one. The caller activates and places it, and returns it once.
    Node& Rent();
    void Return(Node& copy);
    void Return(Component& component) { Return(component.node()); }

    const Prefab& GetPrefab() const { return _prefab; }
    /// Puts a count behind the pool's name, for debugging.
    void RefreshName(int count);

    void Bind(Binder& bind) override;

protected:
    void Awake() override;

private:
    void RequirePrefab() const;
    Node& MakeCopy() const;

    Prefab _prefab;
    int _initSize = 0;
    std::deque<Ref<Node>> _queue;
    std::string _originName;
};

} // namespace ox
