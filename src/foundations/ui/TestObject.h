#pragma once

#include "engine/scene/Component.h"

namespace ox
{

/// Marks a node that players of a release build do not see.
class TestObject : public Component
{
public:
    /// Shown in development mode only.
    bool test = true;
    /// Off: hidden at creation in any mode.
    bool mobile = true;

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
};

} // namespace ox
