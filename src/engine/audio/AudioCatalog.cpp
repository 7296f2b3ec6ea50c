/*
 * Builds the tables of sounds and music from the files in two content folders, then lets the rules
 * of an optional mixer file set category and loop on the clips they match. Tables are keyed by
 * lower-case id, so lookups and patterns are lowered before they are compared. Durations are read
 * from the Ogg file on request.
 */
#include "engine/audio/AudioCatalog.h"

#include "engine/core/Format.h"
#include "engine/platform/Content.h"

namespace ox
{
namespace
{
constexpr std::string_view MixerFile = "Audio/Mixer.xml";
constexpr std::string_view Extension = ".ogg";

/// A pattern is an id, or the start of one followed by "*".
bool Matches(std::string_view id, std::string_view pattern)
{
    // "ui_*" matches "ui_click", and "*" alone leaves an empty start that matches every id. A star
    // anywhere but at the end is an ordinary character.
    return pattern.ends_with('*') ? id.starts_with(pattern.substr(0, pattern.size() - 1)) : id == pattern;
}
} // namespace

float AudioClip::ReadDuration() const
{
    const std::string bytes = Content::Read(path);
    // Reads four bytes, lowest first: 44 AC 00 00 is 44100. A missing mark or a file cut short
    // gives 0.
    const auto numberAt = [&](std::size_t mark, std::size_t offset) {
        std::uint32_t number = 0;
        if (mark != std::string::npos && mark + offset + sizeof number <= bytes.size())
            for (std::size_t i = sizeof number; i-- > 0;)
                number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + i]);
        return static_cast<float>(number);
    };

    // The first header holds the sample rate, and the last page the number of samples up to its end.
    const float rate = numberAt(bytes.find("\x01vorbis"), 12);
    // With 441000 samples at a rate of 44100 this is 10 seconds. A rate of 0 must not reach the
    // division.
    return rate > 0 ? numberAt(bytes.rfind("OggS"), 6) / rate : 0;
}

AudioCatalog::AudioCatalog() : _sounds(ListFolder("Audio/Sounds/")), _music(ListFolder("Audio/Music/"))
{
    if (!Content::Exists(MixerFile))
        return;
    const XmlDocument mixer = Content::ReadXml(MixerFile);
    for (const XmlElement rule : mixer.root().children())
        ApplyRule(rule);
}

AudioCatalog::Clips AudioCatalog::ListFolder(std::string_view folder)
{
    Clips clips;
    for (const std::string& path : Content::List(folder, Extension))
    {
        const std::string id = path.substr(folder.size(), path.size() - folder.size() - Extension.size());
        // "Audio/Sounds/Click.ogg" is stored under "click" with the id "Click". Of two files that
        // differ only in case, the later one listed wins.
        clips[ToLower(id)] = {.id = id, .path = path};
    }
    return clips;
}

const AudioClip* AudioCatalog::Find(const Clips& clips, std::string_view id)
{
    const auto found = clips.find(ToLower(id));
    return found == clips.end() ? nullptr : &found->second;
}

void AudioCatalog::ApplyRule(const XmlElement& rule)
{
    if (rule.name() != "Sounds" && rule.name() != "Music")
        rule.Fail("expected <Sounds> or <Music>");
    for (const auto [name, value] : rule.attributes())
        if (name != "match" && name != "category" && !(name == "loop" && ParseBool(value)))
            rule.Fail(Format("unknown attribute or value: {0}=\"{1}\"", name, value));

    const std::string pattern = ToLower(rule.Attribute("match").value_or("*"));
    // Rules apply in file order, and each sets only the attributes it names, so a later one can
    // override a general one in part.
    for (auto& [id, clip] : rule.name() == "Music" ? _music : _sounds)
    {
        if (!Matches(id, pattern))
            continue;
        if (const auto category = rule.Attribute("category"))
            clip.category = *category;
        // Dereferencing is sound because the attribute check above accepts only a loop value that
        // ParseBool can read.
        if (const auto loop = rule.Attribute("loop"))
            clip.loop = *ParseBool(*loop);
    }
}
} // namespace ox
