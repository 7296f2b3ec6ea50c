#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace ox
{

/// A widget that measures, sizes or moves a rectangle.
class RectWidget : public Component
{
public:
    /// Its own node unless the file names another.
    Node& rectTransform() const { return _rectTransform ? *_rectTransform : node(); }

    void Bind(Binder& bind) override;

private:
    Ref<Node> _rectTransform;
};

} // namespace ox
