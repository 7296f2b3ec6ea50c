/*
 * Steps through lists of pictures in three ways. Two of the components run a task kept in
 * `_player`, which `Play` stops before it starts another, so two never compete for the picture.
 * The third keeps no position and works its frame out from the clock.
 */
#include "foundations/ui/sprites/FrameAnimations.h"

#include "engine/core/Time.h"
#include "engine/scene/Binder.h"

namespace ox
{

void SimpleImageAnimation::Awake()
{
    if (playOnAwake)
        Play();
}

void SimpleImageAnimation::OnEnable()
{
    if (_toPlay)
        Play();
}

void SimpleImageAnimation::Play()
{
    // This also clears a pending request. An inactive node just notes the request in `_toPlay`,
    // and `OnEnable` acts on it.
    Stop();
    if (IsActive())
        _player = Run();
    else
        _toPlay = true;
}

void SimpleImageAnimation::Stop()
{
    _player.Stop();
    _toPlay = false;
}

Task<> SimpleImageAnimation::Run()
{
    const Ref<Image> image = node().Get<Image>();
    // Three pictures run 0, 1, 2, 0. An empty list ends the task at once.
    for (std::size_t index = 0; index < sprites.size(); index = index + 1 < sprites.size() ? index + 1 : 0)
    {
        image->sprite = sprites[index];
        // Without `loop` the last picture stays, and the task ends without waiting out its
        // interval.
        if (!loop && index + 1 == sprites.size())
        {
            if (destroyOnEnd)
                node().Destroy();
            co_return;
        }
        co_await Wait::Seconds(interval);
    }
}

void SimpleImageAnimation::Bind(Binder& bind)
{
    bind.Field("sprites", sprites);
    bind.Field("interval", interval);
    bind.Field("loop", loop);
    bind.Field("destroyOnEnd", destroyOnEnd);
    bind.Field("playOnAwake", playOnAwake);
    bind.Handler("Play", &SimpleImageAnimation::Play);
    bind.Handler("Stop", &SimpleImageAnimation::Stop);
}

void SimpleSpriteAnimation::Play()
{
    Stop();
    _player = Run();
}

Task<> SimpleSpriteAnimation::Run()
{
    const Ref<SpriteRenderer> renderer = node().Get<SpriteRenderer>();
    for (;;)
    {
        // The wait comes first, so the renderer's own picture stays for one interval and
        // `sprites[1]` follows it.
        co_await Wait::Seconds(interval);
        // The remainder below needs a list that is not empty.
        if (sprites.empty())
            co_return;
        _index = (_index + 1) % sprites.size();
        renderer->sprite = sprites[_index];
    }
}

void SimpleSpriteAnimation::Bind(Binder& bind)
{
    bind.Field("sprites", sprites);
    bind.Field("interval", interval);
    bind.Handler("Play", &SimpleSpriteAnimation::Play);
    bind.Handler("Stop", &SimpleSpriteAnimation::Stop);
}

void SpriteFrameAnimation::Update()
{
    // At 10 frames a second and 1.25 seconds, 12.5 is cut to 12, which is frame 0 of four. A
    // negative rate leaves the picture alone.
    if (!frames.empty() && frameTime >= 0)
        image->sprite = frames[static_cast<std::size_t>(Time::time() * frameTime) % frames.size()];
}

void SpriteFrameAnimation::Bind(Binder& bind)
{
    bind.Field("frames", frames);
    bind.Field("frameTime", frameTime);
    bind.Field("image", image);
}

} // namespace ox
