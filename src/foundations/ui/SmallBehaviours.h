#pragma once

#include "engine/scene/Component.h"

namespace ox
{

class DetachFromParent : public Component
{
public:
    /// Moves its node one level up the tree, keeping its place on screen.
    void Detach();

    void Bind(Binder& bind) override;
};

/// Marks a layer that only guides the author of a scene: what its own node would draw is switched off.
class HideLayer : public Component
{
protected:
    void Awake() override;
};

/// Deactivates its node as soon as it is created.
class HideInPlaymode : public Component
{
protected:
    void Awake() override { SetActive(false); }
};

/// Lets a button or an animation clip deactivate the node.
class HideSelf : public Component
{
public:
    void Hide() { SetActive(false); }

    void Bind(Binder& bind) override;
};

/// Numbers a node.
class Index : public Component
{
public:
    int index = 0;

    void Bind(Binder& bind) override;
};

} // namespace ox
