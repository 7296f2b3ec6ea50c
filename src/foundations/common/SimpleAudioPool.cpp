/*
 * Plays sounds through reusable nodes. A caller rents a source, sets its clip and plays it;
 * `Update` counts down the clip's length, then either restarts it or returns the source to the
 * pool.
 */
#include "foundations/common/SimpleAudioPool.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"

#include <algorithm>

namespace ox
{

void SimpleAudioSource::Set(std::string clip)
{
    // The old sound must stop before the id changes, because `Stop` names the sound by that id.
    Stop(false);
    _audioClip = std::move(clip);
}

void SimpleAudioSource::Play(bool loop)
{
    _loop = loop;
    // Without a clip the source never counts as playing, so `Update` will not return it to the
    // pool.
    _playing = !_audioClip.empty();
    _secondsLeft = Audio::Duration(_audioClip);
    Audio::Play(_audioClip);
}

void SimpleAudioSource::Stop(bool destroy)
{
    if (std::exchange(_playing, false))
        Audio::Stop(_audioClip);
    if (destroy && SimpleAudioPool::Instance)
        SimpleAudioPool::Instance->Return(*this);
}

void SimpleAudioSource::Update()
{
    if (!_playing)
        return;
    _secondsLeft -= Time::realDeltaTime();
    if (_secondsLeft > 0)
        return;

    // Cleared first, so that `Stop` does not stop a sound that has already run out.
    _playing = false;
    if (_loop)
        Play(true);
    else
        Stop(true);
}

void SimpleAudioPool::Init(int poolCount)
{
    Log::Info("SimpleAudioPool: Init({})", poolCount);
    for (int i = 0; i < poolCount; ++i)
        Create(true);
}

SimpleAudioSource& SimpleAudioPool::Create(bool addToPool)
{
    auto& source = sourcePrefab.InstantiateActive(&node()).GetOrAdd<SimpleAudioSource>();
    if (addToPool)
        _pool.push_back(&source);
    return source;
}

SimpleAudioSource& SimpleAudioPool::Rent()
{
    // The extra source joins the pool only when it is returned, so the pool can grow beyond its
    // first size.
    if (_pool.empty())
        return Create(false);

    SimpleAudioSource& source = *_pool.front();
    _pool.erase(_pool.begin());
    source.SetActive(true);
    return source;
}

void SimpleAudioPool::Return(SimpleAudioSource& source)
{
    source.SetActive(false);
    // Removing it first keeps a source that is returned twice from being listed, and rented,
    // twice.
    std::erase(_pool, &source);
    _pool.push_back(&source);
}

void SimpleAudioPool::Bind(Binder& bind)
{
    bind.Field("sourcePrefab", sourcePrefab);
}

} // namespace ox
