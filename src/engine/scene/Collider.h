#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace ox
{

class Collider;

/// For a component that wants to hear what the collider on its node touches.
class IContactHandler
{
public:
    virtual void OnContactEnter(Collider&) {}
    virtual void OnContactStay(Collider&) {}
    virtual void OnContactExit(Collider&) {}

protected:
    ~IContactHandler() = default;
};

/// An upright box in the world that queries find, and that the pointer hits where no interface covers it.
class Collider : public Component
{
public:
    Vec2 size{0};
    Vec2 offset{0};
    std::string tag;

    Rect bounds() const;

    /// The running colliders there, nearest first.
    static std::vector<Collider*> At(Vec2 worldPoint);
    static std::vector<Collider*> Overlapping(const Rect& worldBox);

    void Bind(Binder& bind) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    IContactHandler* _handler = nullptr;
    std::vector<Ref<Collider>> _contacts;
};

} // namespace ox
