#pragma once

#include "engine/ui/ScrollRect.h"

namespace ox
{

/// Holds a scroll view still while its node is pressed, so that the node can take the drag itself.
class ScrollLocker : public Component, public IPressHandler
{
public:
    Ref<ScrollRect> target;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Bind(Binder& bind) override;

private:
    bool _locked = false;
};

} // namespace ox
