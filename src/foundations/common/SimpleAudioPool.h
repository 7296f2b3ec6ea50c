#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <string>
#include <vector>

namespace ox
{

/// A player of one sound that goes back to the pool when the sound has ended.
class SimpleAudioSource : public Component
{
public:
    /// The id of the sound.
    const std::string& audioClip() const { return _audioClip; }
    void Set(std::string clip);
    void Play(bool loop);
    /// With `destroy` it goes back to the pool.
    void Stop(bool destroy);

protected:
    void Update() override;

private:
    std::string _audioClip;
    float _secondsLeft = 0;
    bool _playing = false;
    bool _loop = false;
};

/// Hands out sound players, those that came back first.
class SimpleAudioPool : public Component
{
public:
    /// The pool created last.
    static inline Ref<SimpleAudioPool> Instance;

    /// Carries a `SimpleAudioSource`.
    Prefab sourcePrefab;

    void Init(int poolCount);
    SimpleAudioSource& Create(bool addToPool);
    /// Makes a new player when the pool is empty.
    SimpleAudioSource& Rent();
    void Return(SimpleAudioSource& source);

    void Bind(Binder& bind) override;

protected:
    void Awake() override { Instance = this; }

private:
    std::vector<Ref<SimpleAudioSource>> _pool;
};

} // namespace ox
