#include "engine/audio/Audio.h"
#include "engine/platform/Content.h"
#include "support/EngineFixture.h"

#include <filesystem>

namespace ox
{
using AudioFilesTest = EngineFixture;

/// A file that does not decode is logged as an error, which fails the test.
TEST_F(AudioFilesTest, EverySoundAndTrackPlays)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::OpenDevice();

    for (const std::filesystem::path path : Content::List("Audio/Sounds", ".ogg"))
        Audio::Play(path.stem().string());
    for (const std::filesystem::path path : Content::List("Audio/Music", ".ogg"))
    {
        Audio::PlayMusic(path.stem().string());
        Audio::Update(1);
    }
    EXPECT_FALSE(Audio::history().empty());
}
} // namespace ox
