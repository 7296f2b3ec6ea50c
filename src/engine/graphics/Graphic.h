#pragma once

#include "engine/graphics/Visual.h"

namespace ox
{

/// A visual that fills its node's rectangle on a canvas, and that the pointer can hit.
class Graphic : public Visual
{
public:
    /// True for an image unless the file says otherwise, false for a text.
    bool raycastTarget = true;
    bool grayscale = false;

    /// What a layout group that controls its children's size gives it.
    virtual Vec2 preferredSize() const = 0;

    void Bind(Binder& bind) override;
};

} // namespace ox
