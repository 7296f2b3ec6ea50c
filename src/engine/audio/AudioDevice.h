#pragma once

#include "engine/audio/AudioCatalog.h"

#include <SDL_mixer.h>

#include <array>
#include <functional>
#include <memory>

namespace ox
{
/// The sound output. It plays clips, and knows nothing of ids, delays or fades.
class AudioDevice
{
public:
    /// The share of its own volume, 0 to 1, at which a clip is heard.
    using Gain = std::function<float(const AudioClip&)>;

    /// Null when the machine has no sound output.
    static std::unique_ptr<AudioDevice> Open(Gain gain);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// A sound is dropped while every voice is busy.
    void Play(const AudioClip& sound, float volume);
    void Stop(const AudioClip& sound);
    /// Loops a track at a volume, going on with it when it is already playing. Null stops the music.
    void SetMusic(const AudioClip* track, float volume);
    /// Applies changed gains to the sounds that are playing.
    void RefreshVolumes();

private:
    static constexpr int VoiceCount = 32;

    struct Voice
    {
        const AudioClip* sound = nullptr;
        float volume = 0;
    };

    explicit AudioDevice(Gain gain) : _gain(std::move(gain)) {}

    Mix_Chunk* Load(const AudioClip& sound);
    int MixerVolume(const AudioClip& clip, float volume) const;

    Gain _gain;
    std::map<const AudioClip*, Mix_Chunk*> _loaded;
    std::array<Voice, VoiceCount> _voices;
    const AudioClip* _track = nullptr;
    Mix_Music* _stream = nullptr;
};
} // namespace ox
