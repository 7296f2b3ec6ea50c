/*
 * Turns requests for sounds and music by id into calls on an output device, keeping all state in
 * one Mixer held by Process. Play starts a sound at once or queues it as a delayed cue; Update,
 * run once a frame, starts the due ones, moves the fade along and hands the device the one track
 * to be heard. Loops, history and current music are tracked without a device too, so the device is
 * tested before each use.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Process.h"

#include <algorithm>
#include <set>
#include <utility>

namespace ox::Audio
{
namespace
{
constexpr std::size_t HistoryLength = 1000;
/// How long a track fades when another takes its place.
constexpr float TrackChangeSeconds = 0.25f;

struct Cue
{
    // Points into the mixer's catalog. Null in music or fading means that there is no such track.
    const AudioClip* clip = nullptr;
    float volume = 1;
    /// Until a sound starts, or until a fading track is silent.
    float secondsLeft = 0;
};

struct Mixer
{
    AudioCatalog catalog;
    std::map<std::string, float, std::less<>> categoryVolumes;
    float globalVolume = 1;

    std::vector<Cue> delayed;
    std::set<const AudioClip*> looping;
    std::set<const AudioClip*> startedThisFrame;
    std::vector<std::string> history;

    Cue music;
    Cue fading;

    // Declared last and so destroyed first, while the catalog clips it points to still exist.
    std::unique_ptr<AudioDevice> device;
};

Mixer& mixer()
{
    return Process::Get<Mixer>();
}

void Remember(const AudioClip& sound)
{
    std::vector<std::string>& ids = mixer().history;
    // Trimming only at 2000 entries shifts the list once per 1000 sounds instead of at each one.
    // The newest 1000 stay, and the sound added next makes 1001.
    if (ids.size() == 2 * HistoryLength)
        ids.erase(ids.begin(), ids.begin() + HistoryLength);
    ids.push_back(sound.id);
}

void Start(const Cue& cue)
{
    // A looping sound runs once at most: a second start is ignored, and left out of the history,
    // until Stop takes the clip out of the set.
    if (cue.clip->loop && !mixer().looping.insert(cue.clip).second)
        return;
    Remember(*cue.clip);
    // Copies that start together would only add up to one distorted sound.
    if (mixer().startedThisFrame.insert(cue.clip).second && mixer().device)
        mixer().device->Play(*cue.clip, cue.volume);
}

void StartDueSounds(float seconds)
{
    for (Cue& cue : mixer().delayed)
    {
        cue.secondsLeft -= seconds;
        if (cue.secondsLeft <= 0)
            Start(cue);
    }
    std::erase_if(mixer().delayed, [](const Cue& cue) { return cue.secondsLeft <= 0; });
}

void FadeMusic(float seconds)
{
    Cue& fading = mixer().fading;
    // This also catches a fade of zero seconds, which would otherwise divide by zero below.
    if (seconds >= fading.secondsLeft)
    {
        fading = {};
        return;
    }
    // Scaling by the share of time that remains gives a straight line down to silence. From volume
    // 0.8 with 0.25 s left, steps of 0.05 s give 0.64, then 0.48, then 0.32.
    fading.volume *= 1 - seconds / fading.secondsLeft;
    fading.secondsLeft -= seconds;
}
} // namespace

void OpenDevice()
{
    // The old device must go first, because its destructor shuts down the mixer that the new one
    // is about to open.
    mixer().device.reset();
    mixer().device =
        AudioDevice::Open([](const AudioClip& clip) { return GetGlobalVolume() * GetCategoryVolume(clip.category); });
}

void Update(float seconds)
{
    mixer().startedThisFrame.clear();
    StartDueSounds(seconds);
    FadeMusic(seconds);

    if (const auto& device = mixer().device)
    {
        // A fading track hides the current one, which starts only when the fade has ended and
        // cleared its clip.
        const Cue& heard = mixer().fading.clip ? mixer().fading : mixer().music;
        device->SetMusic(heard.clip, heard.volume);
        device->RefreshVolumes();
    }
}

bool IsValidAudioID(std::string_view id)
{
    return mixer().catalog.FindSound(id) || mixer().catalog.FindMusic(id);
}

float Duration(std::string_view id)
{
    const AudioClip* sound = mixer().catalog.FindSound(id);
    return sound ? sound->ReadDuration() : 0;
}

void Play(std::string_view id, float volume, float delay)
{
    if (id.empty())
        return;
    const Cue cue{mixer().catalog.FindSound(id), volume, delay};
    if (!cue.clip)
        Log::Error("There is no sound \"{}\"", id);
    else if (delay > 0)
        mixer().delayed.push_back(cue);
    else
        Start(cue);
}

void Stop(std::string_view id)
{
    const AudioClip* sound = mixer().catalog.FindSound(id);
    // An unknown id gives a null sound, which matches nothing, since Play never queues a cue
    // without a clip.
    std::erase_if(mixer().delayed, [&](const Cue& cue) { return cue.clip == sound; });
    mixer().looping.erase(sound);
    // Without this, a sound stopped and started again within one frame would stay silent.
    mixer().startedThisFrame.erase(sound);
    if (sound && mixer().device)
        mixer().device->Stop(*sound);
}

bool IsLooping(std::string_view id)
{
    return mixer().looping.contains(mixer().catalog.FindSound(id));
}

void PlayMusic(std::string_view id, float volume)
{
    const AudioClip* track = mixer().catalog.FindMusic(id);
    if (!track)
        return Log::Error("There is no music \"{}\"", id);
    // For the track that is already current, only the volume changes.
    if (track != mixer().music.clip)
        StopMusic(TrackChangeSeconds);
    mixer().music = {track, volume};
}

void StopMusic(float fadeSeconds)
{
    const Cue stopped = std::exchange(mixer().music, {});
    // While another track is still fading, the stopped one has not been heard yet.
    if (!mixer().fading.clip)
        mixer().fading = {stopped.clip, stopped.volume, fadeSeconds};
}

std::string currentMusic()
{
    return mixer().music.clip ? mixer().music.clip->id : "";
}

bool IsMusicPlaying(std::string_view id)
{
    return mixer().music.clip && EqualsIgnoreCase(mixer().music.clip->id, id);
}

void SetCategoryVolume(std::string_view category, float volume)
{
    mixer().categoryVolumes.insert_or_assign(std::string(category), Clamp01(volume));
}

float GetCategoryVolume(std::string_view category)
{
    const auto found = mixer().categoryVolumes.find(category);
    // A category without a volume of its own is heard in full.
    return found == mixer().categoryVolumes.end() ? 1 : found->second;
}

void SetGlobalVolume(float volume)
{
    mixer().globalVolume = Clamp01(volume);
}

float GetGlobalVolume()
{
    return mixer().globalVolume;
}

const std::vector<std::string>& history()
{
    return mixer().history;
}

void ClearHistory()
{
    mixer().history.clear();
}
} // namespace ox::Audio
