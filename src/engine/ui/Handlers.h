#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

#include <vector>

namespace ox
{

/// The components on one node that take a kind of pointer event. Any of them may stop or vanish between two events.
template <class Interface>
class Handlers
{
public:
    using Method = void (Interface::*)(const PointerEvent&);

    /// Those that are running on this very node.
    static Handlers On(Node& node)
    {
        Handlers found;
        for (const auto& component : node.components())
            if (component->IsRunning() && dynamic_cast<Interface*>(component.get()))
                found._components.emplace_back(component.get());
        if (!found._components.empty())
            found._node = &node;
        return found;
    }

    /// Those of the nearest node that has any, at or above this one.
    static Handlers Nearest(Node* node)
    {
        for (; node; node = node->parent())
            if (Handlers found = On(*node); found.node())
                return found;
        return {};
    }

    /// Null when there are none.
    Node* node() const { return _node.Get(); }

    void Send(Method method, const PointerEvent& event) const
    {
        for (const Ref<Component>& component : _components)
            if (component && component->IsRunning())
                Call(*component, method, event);
    }

    /// For an event that undoes an earlier one.
    void SendEvenIfStopped(Method method, const PointerEvent& event) const
    {
        for (const Ref<Component>& component : _components)
            if (component)
                Call(*component, method, event);
    }

private:
    static void Call(Component& component, Method method, const PointerEvent& event)
    {
        Log::Guard([&] { (dynamic_cast<Interface&>(component).*method)(event); });
    }

    Ref<Node> _node;
    std::vector<Ref<Component>> _components;
};

} // namespace ox
