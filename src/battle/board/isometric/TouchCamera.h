#pragma once

#include "battle/board/view/TouchListener.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ox
{

class Camera;

/// Lets the player drag the camera on its node freely, and zoom it with the wheel.
class TouchCamera : public Component
{
public:
    void AddListener(Ref<TouchListener> listener) { _listeners.push_back(listener); }
    void SetTouchable(bool touchable) { _touchable = touchable; }
    /// The place and the size that the camera eases to.
    void SetPosition(float x, float y) { _goalPos = {x, y}; }
    void SetSize(float size);
    /// Takes the size at once.
    void ChangeSize(float size);

    void Bind(Binder& bind) override;

private:
    void Awake() override;
    void Update() override;
    void ReadPointer();

    Ref<Camera> _camera;
    float _cameraSize = 160;
    float _cameraMinSize = 120;
    float _cameraMaxSize = 480;
    bool _touchable = true;
    bool _wheelZoomEnabled = true;
    bool _enableX = true;
    bool _enableY = true;
    bool _moveMode = false;
    /// The world point that the drag holds.
    Vec2 _touchPos{0};
    Vec2 _goalPos{0};
    std::vector<Ref<TouchListener>> _listeners;
};

} // namespace ox
