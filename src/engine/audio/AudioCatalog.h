#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ox
{
class XmlElement;

/// A sound or a music track of the content.
struct AudioClip
{
    /// As its file spells it.
    std::string id;
    /// Within the content.
    std::string path;
    std::string category;
    bool loop = false;

    /// In seconds, from the file; 0 when that is not Ogg Vorbis.
    float ReadDuration() const;
};

/// The content's sounds and music, with what Audio/Mixer.xml says about them.
class AudioCatalog
{
public:
    /// Throws ContentError when the mixer file is broken.
    AudioCatalog();

    /// Ids ignore letter case. None for an unknown one.
    const AudioClip* FindSound(std::string_view id) const { return Find(_sounds, id); }
    const AudioClip* FindMusic(std::string_view id) const { return Find(_music, id); }

private:
    /// By lower-case id.
    using Clips = std::map<std::string, AudioClip>;

    static Clips ListFolder(std::string_view folder);
    static const AudioClip* Find(const Clips& clips, std::string_view id);
    void ApplyRule(const XmlElement& rule);

    Clips _sounds;
    Clips _music;
};
} // namespace ox
