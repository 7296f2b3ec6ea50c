#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ox
{

/// Sizes its node when it is enabled. Whoever changes the contents afterwards calls `Fit` again.
class Fitter : public Component
{
public:
    virtual void Fit() = 0;

protected:
    void OnEnable() override { Fit(); }
};

/// Gives its node the preferred size of the text on it.
class TextFitter : public Fitter
{
public:
    bool fitX = false;
    bool fitY = false;

    void Fit() override;
    void Bind(Binder& bind) override;
};

/// Makes the row or column on its node as long as its active children and the gaps between them, without the padding.
class LayoutFitter : public Fitter
{
public:
    void Fit() override;
};

/// Gives its node the extent of all its children, active or not, as measured in the world.
class ChildFitter : public Fitter
{
public:
    bool fitX = false;
    bool fitY = false;
    /// Added to the extent.
    Vec2 margin{0};

    void Fit() override;
    void Bind(Binder& bind) override;
};

} // namespace ox
