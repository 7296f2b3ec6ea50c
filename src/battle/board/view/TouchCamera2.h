#pragma once

#include "battle/board/view/TouchListener.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ox
{

/// Lets the player pull the battle camera up and down by the empty ground. On release it settles on a preset.
class TouchCamera2 : public Component
{
public:
    /// How far a slow drag must go to change the view, in screen points. A flick needs a third of it.
    float detectingDist = 150;

    void AddListener(Ref<TouchListener> listener) { _listeners.push_back(listener); }
    void RemoveListener(Ref<TouchListener> listener);
    /// Where a drag is heading, held between the two views.
    void SetPosition(float x, float y);
    void SetTouchable(bool touchable);
    /// Whether the interface or a draggable piece takes a touch at this screen point.
    static bool DragOther(Vec2 pt);

    void Bind(Binder& bind) override;

protected:
    void Update() override;
    void OnDisable() override { _moveMode = false; }

private:
    void BeginTouch(Vec2 point);
    void MoveTouch(Vec2 point);
    void EndTouch(Vec2 point);

    bool _touchable = true;
    bool _moveMode = false;
    /// Where and when the drag began: on the screen, in the world, and in game time.
    Vec2 _touchPos{0};
    Vec2 _touchWorldPos{0};
    double _touchTime = 0;
    Vec2 _goalPos{0};
    std::vector<Ref<TouchListener>> _listeners;
};

} // namespace ox
