#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <vector>

namespace ox
{

/// A staggered grid of copies of one ornament that drifts up and a little to the right without end.
class BackgroundLoop : public Component
{
public:
    Prefab singlePrefab;
    /// Upwards, in canvas units a second.
    float speed = 500;
    /// From one cell to the next.
    Vec2 gap{0};
    /// Of the first cell.
    Vec2 offset{0};
    /// A copy that passes this x or y comes back at the far side of the grid.
    Vec2 size{0};
    /// Columns and rows.
    Vec2Int counts{0};

    void Init();
    void SpawnCircle(Vec3 position);
    void SetSpeed(float unitsPerSecond) { speed = unitsPerSecond; }
    /// Pauses the drift.
    void Break(float seconds) { _stopTime = seconds; }
    void Bounce();

    void Bind(Binder& bind) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct AnimCircle
    {
        Ref<Node> node;
        Tween bounce;
    };

    float _stopTime = 0;
    std::vector<AnimCircle> _circles;
};

} // namespace ox
