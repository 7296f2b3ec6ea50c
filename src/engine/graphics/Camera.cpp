/*
 * Turns a camera's position and orthographicSize into the transform between world and screen.
 * Enabled cameras enter a shared list, from which main() takes the first that is alive and
 * running.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Process.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Binder.h"

namespace ox
{
namespace
{

struct Cameras
{
    /// The one enabled last comes first.
    std::vector<Ref<Camera>> all;
};

} // namespace

Camera* Camera::main()
{
    for (const Ref<Camera>& camera : Process::Get<Cameras>().all)
        if (camera && camera->IsRunning())
            return camera.Get();
    return nullptr;
}

Affine Camera::MainView()
{
    const Camera* camera = main();
    return camera ? camera->View() : Affine();
}

float Camera::ScaleOf(float orthographicSize)
{
    // Doubling the size halves the scale. The size must not be 0; Bind rejects such a value.
    return Screen::BaseHeight / 2 / orthographicSize;
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const
{
    return View().Inverse().Point(screenPoint);
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const
{
    return View().Point(worldPoint);
}

float Camera::restingScale() const
{
    return ScaleOf(_restingSize);
}

void Camera::Bind(Binder& bind)
{
    if (bind.Optional("orthographicSize", orthographicSize) && orthographicSize <= 0)
        bind.Fail("must be above 0");
    bind.Field("background", background);
}

void Camera::OnEnable()
{
    auto& cameras = Process::Get<Cameras>().all;
    // Drops dead entries and this camera's earlier one, so enabling it again moves it to the front
    // without a duplicate.
    std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
    cameras.insert(cameras.begin(), this);
    _restingSize = _lastSize = orthographicSize;
}

void Camera::LateUpdate()
{
    // For sizes 640, 600, 560, 560 in successive frames, the resting size stays 640 until the
    // fourth, then becomes 560.
    if (orthographicSize == _lastSize)
        _restingSize = orthographicSize;
    _lastSize = orthographicSize;
}

Affine Camera::View() const
{
    const float scale = ScaleOf(orthographicSize);
    // The offset puts the node's position at the screen's centre.
    return {{scale, 0}, {0, scale}, Screen::size() / 2.0f - Vec2(node().position()) * scale};
}

} // namespace ox
