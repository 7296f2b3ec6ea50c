#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

#include <vector>

namespace ox
{

class CanvasGroup;

/// While it is held, the camera shows the whole field and every unit shows its items large.
class FieldViewButton : public Component, public IPressHandler, public IHoverHandler
{
public:
    Ref<CanvasGroup> canvasGroup;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnPointerExit(const PointerEvent&) override { Release(); }
    /// Back to the camera's preset. Does nothing unless the view is held.
    void Release();

    void Bind(Binder& bind) override;

protected:
    void OnApplicationFocus(bool) override { Release(); }

private:
    void SetHeld(bool held);
    void TweenView(float height, float size, float stageBarAlpha, float seconds, float delay);

    bool _isHeld = false;
    std::vector<Tween> _tweeners;
};

} // namespace ox
