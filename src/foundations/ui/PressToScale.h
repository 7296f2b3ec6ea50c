#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace ox
{

/// Shrinks a node while it is pressed, unless it is a button that is out of use.
class PressToScale : public Component, public IPressHandler, public IHoverHandler
{
public:
    /// Its own node unless the file names another.
    Ref<Node> trans;
    Vec2 pressScale{0.95f};
    /// Its own node's scale before the first frame.
    Vec2 originScale{1};

    void Restore();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Restore(); }
    void OnPointerExit(const PointerEvent&) override { Restore(); }
    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override { Restore(); }

private:
    bool _pressed = false;
};

} // namespace ox
