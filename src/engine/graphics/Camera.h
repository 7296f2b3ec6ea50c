#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ox
{

/// Looks at the world from its node. In a scene without one, world points are screen points.
class Camera : public Component
{
public:
    /// Half the height of the view on a 9:16 screen, in world units. A taller screen sees the same width and more
    /// height.
    float orthographicSize = 640;
    Color background = Color::Black();

    /// The running camera, or null.
    static Camera* main();

    /// From the world to screen points, as the running camera sees it.
    static Affine MainView();
    /// Screen points to a world unit, for a camera of that orthographic size.
    static float ScaleOf(float orthographicSize);

    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    /// Screen points to a world unit when the size last stood still. Sprites are rasterised for this scale, so that
    /// they are sharp at rest and are not made anew in every frame of a zoom.
    float restingScale() const;
    /// From the world to screen points, as this camera sees it, running or not.
    Affine View() const;

    void Bind(Binder& bind) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float _lastSize = 0;
    float _restingSize = 0;
};

} // namespace ox
