#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Sounds and music by id, in any letter case: Audio/Sounds/<id>.ogg and Audio/Music/<id>.ogg of the content.
/// Audio/Mixer.xml sorts them into categories and marks the sounds that loop. What is heard is the product of the
/// global volume, the category's and the sound's own, each 0 to 1.
///
/// Without a sound device everything works the same, in silence. Times are seconds of real time.
namespace ox::Audio
{
/// Starts the output. No sound device is no error.
void OpenDevice();
/// Advances delays and fades. The engine calls it once a frame.
void Update(float seconds);

bool IsValidAudioID(std::string_view id);
/// How long a sound plays; 0 for an unknown one.
float Duration(std::string_view id);

/// An empty id plays nothing; an unknown one is logged as an error.
void Play(std::string_view id, float volume = 1, float delay = 0);
/// Stops every playing or delayed instance of the sound.
void Stop(std::string_view id);
/// Whether a looping sound has been started and not stopped.
bool IsLooping(std::string_view id);

/// Makes the track the current music and loops it, after the one before has faded out.
/// Asking for the current track leaves it playing.
void PlayMusic(std::string_view id, float volume = 1);
void StopMusic(float fadeSeconds = 0);
/// The id of the current music as its file spells it; empty when there is none or it is fading out.
std::string currentMusic();
bool IsMusicPlaying(std::string_view id);

void SetCategoryVolume(std::string_view category, float volume);
float GetCategoryVolume(std::string_view category);
void SetGlobalVolume(float volume);
float GetGlobalVolume();

/// The ids of the sounds started lately, oldest first, as their files spell them. At least the last 1000 are kept.
const std::vector<std::string>& history();
void ClearHistory();
} // namespace ox::Audio
