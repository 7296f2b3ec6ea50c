/*
 * Plays clips through SDL_mixer, with short sounds on a fixed set of voices and one music stream
 * beside them. Sounds are loaded at their first use and kept by clip address until the device is
 * destroyed, so clips must stay where they are in memory. Voices remember the volume they were
 * asked for, without the gain, so that RefreshVolumes can work out the loudness anew.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/platform/Content.h"

#include <SDL.h>

#include <utility>

namespace ox
{
namespace
{
constexpr int SamplesPerSecond = 44100;
// About 23 ms of sound at 44100 samples a second.
constexpr int SamplesPerBuffer = 1024;
constexpr int Stereo = 2;
constexpr int Forever = -1;

void ReportUnreadable(const AudioClip& clip)
{
    Log::Exception(std::make_exception_ptr(ContentError(clip.path, 0, Mix_GetError())));
}

// The parameters, with the trailing variable ones, must match the handler type that ALSA calls.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...)
{
}

/// Without a sound card, ALSA would print a page of complaints that a player can do nothing about.
void SilenceAlsa()
{
    // It stays loaded, so that SDL finds this very copy.
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}
} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Gain gain)
{
    SilenceAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(SamplesPerSecond, MIX_DEFAULT_FORMAT, Stereo, SamplesPerBuffer) == 0)
    {
        Mix_AllocateChannels(VoiceCount);
        return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(gain)));
    }

    Log::Info("No sound device, so the game runs silent ({})", SDL_GetError());
    // Only a successful start of the subsystem may be paired with a quit.
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

AudioDevice::~AudioDevice()
{
    // The stream and the chunks have to be freed while the mixer is still open. A chunk may be
    // null after a failed load, which Mix_FreeChunk accepts.
    SetMusic(nullptr, 0);
    for (const auto& [sound, chunk] : _loaded)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Play(const AudioClip& sound, float volume)
{
    constexpr int AnyGroup = -1;
    // Gives a voice that is not playing, or -1 when all are busy.
    const int voice = Mix_GroupAvailable(AnyGroup);
    Mix_Chunk* chunk = Load(sound);
    if (voice < 0 || !chunk)
        return;

    _voices[voice] = {&sound, volume};
    // Set before playing, or the sound would begin at the volume the voice had last.
    Mix_Volume(voice, MixerVolume(sound, volume));
    Mix_PlayChannel(voice, chunk, sound.loop ? Forever : 0);
}

void AudioDevice::Stop(const AudioClip& sound)
{
    // An entry outlives its sound, so this may halt a voice that has already finished, which does
    // nothing.
    for (int voice = 0; voice < VoiceCount; ++voice)
        if (_voices[voice].sound == &sound)
            Mix_HaltChannel(voice);
}

void AudioDevice::SetMusic(const AudioClip* track, float volume)
{
    if (track != _track)
        Mix_FreeMusic(std::exchange(_stream, nullptr));
    if (track)
        Mix_VolumeMusic(MixerVolume(*track, volume));
    // The track is recorded even if loading then fails. Calls that repeat it each frame return
    // here, so a broken file is reported once and not over and over.
    if (std::exchange(_track, track) == track || !track)
        return;

    _stream = Mix_LoadMUS(Content::FullPath(track->path).c_str());
    if (!_stream || Mix_PlayMusic(_stream, Forever) != 0)
        ReportUnreadable(*track);
}

void AudioDevice::RefreshVolumes()
{
    for (int voice = 0; voice < VoiceCount; ++voice)
        if (const auto& [sound, volume] = _voices[voice]; sound)
            Mix_Volume(voice, MixerVolume(*sound, volume));
}

Mix_Chunk* AudioDevice::Load(const AudioClip& sound)
{
    // The new entry starts as null and stays so when loading fails, so the file is neither tried
    // nor reported again.
    const auto [entry, isNew] = _loaded.try_emplace(&sound);
    if (isNew)
    {
        // The mixer would not close a file that is too short to be a sound.
        if (SDL_RWops* file = SDL_RWFromFile(Content::FullPath(sound.path).c_str(), "rb"))
        {
            entry->second = Mix_LoadWAV_RW(file, SDL_FALSE);
            SDL_RWclose(file);
        }
        if (!entry->second)
            ReportUnreadable(sound);
    }
    return entry->second;
}

int AudioDevice::MixerVolume(const AudioClip& clip, float volume) const
{
    // A volume of 0.5 with a gain of 0.5 gives 32 of SDL_mixer's 128 steps.
    return RoundToInt(Clamp01(volume) * _gain(clip) * MIX_MAX_VOLUME);
}
} // namespace ox
