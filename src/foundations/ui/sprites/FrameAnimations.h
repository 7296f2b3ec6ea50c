#pragma once

#include "engine/core/Task.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteRenderer.h"

#include <vector>

namespace ox
{

/// Steps the image on its node through a list of pictures, the first at once.
class SimpleImageAnimation : public Component
{
public:
    std::vector<Picture> sprites;
    /// Seconds a frame.
    float interval = 0.1f;
    bool loop = true;
    bool destroyOnEnd = false;
    bool playOnAwake = true;

    /// From the first frame; on an inactive node, when that is next enabled.
    void Play();
    void Stop();

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Task<> Run();

    Task<> _player;
    bool _toPlay = false;
};

/// Loops the sprite on its node through a list of pictures, from the start of the scene.
class SimpleSpriteAnimation : public Component
{
public:
    std::vector<Picture> sprites;
    /// Seconds a frame.
    float interval = 0.1f;

    /// Goes on from the frame it stopped at.
    void Play();
    void Stop() { _player.Stop(); }

    void Bind(Binder& bind) override;

protected:
    void Start() override { Play(); }

private:
    Task<> Run();

    Task<> _player;
    std::size_t _index = 0;
};

/// Takes its frame from the game clock, so all of a kind move in step.
class SpriteFrameAnimation : public Component
{
public:
    std::vector<Picture> frames;
    /// Frames a second.
    float frameTime = 0;
    Ref<Image> image;

    void Bind(Binder& bind) override;

protected:
    void Update() override;
};

} // namespace ox
