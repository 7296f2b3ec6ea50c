/*
 * Fills a grid with copies of a prefab and keeps it drifting. Start hides the original and spawns
 * the copies; Update then moves each one and takes it back by a whole grid length when it passes
 * the limit. Bounce works on scale alone, so it can run during the drift or a pause.
 */
#include "foundations/ui/scrolling/BackgroundLoop.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"

namespace ox
{

namespace
{

/// To the right, for each unit upwards.
constexpr float SidewaysDrift = 0.3f;
constexpr float BounceStartScale = 1.1f;
constexpr float BounceEndScale = 0.8f;
constexpr float BounceSeconds = 0.1f;

} // namespace

void BackgroundLoop::Start()
{
    singlePrefab.HideOriginal();
    Init();
}

void BackgroundLoop::Init()
{
    for (int row = 0; row < counts.y; ++row)
    {
        // Odd rows shift by half a gap: with a gap of 100, column 2 stands at 200 in row 0 and at
        // 250 in row 1, plus the offset.
        const float stagger = row % 2 == 1 ? 0.5f : 0;
        for (int column = 0; column < counts.x; ++column)
            SpawnCircle(Vec3(offset + gap * Vec2(column + stagger, row), 0));
    }
}

void BackgroundLoop::SpawnCircle(Vec3 position)
{
    Node& copy = singlePrefab.InstantiateActive(&node());
    copy.SetLocalPosition(position);
    _circles.push_back({&copy, {}});
}

void BackgroundLoop::Bounce()
{
    for (AnimCircle& circle : _circles)
    {
        // A bounce still running would pull on the same scale as the new one.
        circle.bounce.Kill();
        circle.node->localScale = Vec2(BounceStartScale);
        circle.bounce = Tweens::Scale(*circle.node, BounceEndScale, BounceSeconds);
    }
}

void BackgroundLoop::Update()
{
    if (_stopTime > 0)
    {
        _stopTime -= Time::deltaTime();
        return;
    }

    // A speed of 500 moves the copies 500 up and 150 to the right in a second.
    const Vec2 drift = Vec2(SidewaysDrift, 1) * (speed * Time::deltaTime());
    for (const AnimCircle& circle : _circles)
    {
        Vec2 position = Vec2(circle.node->localPosition()) + drift;
        // Going back by the grid's length, not to a fixed place, keeps the spacing. With 12 rows
        // 100 apart and a limit of 600, a copy at 610 goes to -590.
        if (position.y > size.y)
            position.y -= gap.y * counts.y;
        if (position.x > size.x)
            position.x -= gap.x * counts.x;
        circle.node->SetLocalPosition(position);
    }
}

void BackgroundLoop::Bind(Binder& bind)
{
    bind.Field("singlePrefab", singlePrefab);
    bind.Field("speed", speed);
    bind.Field("gap", gap);
    bind.Field("offset", offset);
    bind.Field("size", size);
    bind.Field("counts", counts);
}

} // namespace ox
