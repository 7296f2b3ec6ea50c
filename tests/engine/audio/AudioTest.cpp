/*
 * Runs the audio engine on a temporary content folder whose clips hold no real sound, so the tests
 * rely on the catalog, the play history and the collected errors rather than on anything heard.
 * Time passes only through Audio::Update, which brings delayed sounds and fades forward.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioCatalog.h"
#include "engine/platform/PlatformFixture.h"

namespace ox
{
namespace
{
using Ids = std::vector<std::string>;

class AudioTest : public PlatformFixture
{
protected:
    AudioTest()
    {
        for (const char* clip : {"Sounds/Click", "Sounds/hit_sword", "Sounds/fire", "Music/Normal", "Music/Boss"})
            folder.Write(fmt::format("Audio/{}.ogg", clip), "not a sound");
        // Rules are matched without regard to case, and a later one replaces only the attributes
        // it names: "fire" gains a loop but keeps the category FX.
        folder.Write("Audio/Mixer.xml", R"(<Mixer><Music category="BGM"/><Sounds category="FX"/>
            <Sounds match="HIT_*" category="Hits"/><Sounds match="fire" loop="true"/></Mixer>)");
        Content::SetRoot(folder.path());
    }
};
} // namespace

TEST_F(AudioTest, LaterMixerRulesWin)
{
    const AudioCatalog catalog;
    EXPECT_EQ(catalog.FindSound("hit_sword")->category, "Hits");
    EXPECT_EQ(catalog.FindSound("fire")->category, "FX");
    EXPECT_EQ(catalog.FindMusic("boss")->category, "BGM");
}

TEST_F(AudioTest, PlaysByIdInAnyCaseNowOrLater)
{
    Audio::Play("hit_sword", 1, 0.05f);
    Audio::Play("CLICK");
    // An empty id is passed over silently, while an unknown one is reported.
    Audio::Play("");
    Audio::Play("typo");
    Audio::Update(0.04f);
    // The delay of 0.05 outlasts this first 0.04. History holds the catalog's spelling, "Click",
    // not the caller's.
    EXPECT_EQ(Audio::history(), Ids{"Click"});
    Audio::Update(0.04f);
    Audio::Update(0.04f);
    EXPECT_EQ(Audio::history(), (Ids{"Click", "hit_sword"}));
    EXPECT_EQ(errors, Ids{"There is no sound \"typo\""});
}

TEST_F(AudioTest, ALoopPlaysOnceUntilItIsStopped)
{
    Audio::Play("fire");
    Audio::Play("fire");
    EXPECT_EQ(Audio::history().size(), 1u);
    EXPECT_TRUE(Audio::IsLooping("fire"));

    Audio::Play("fire", 1, 0.5f);
    // Must also cancel the start that is still waiting, or the loop would begin during the update
    // below.
    Audio::Stop("fire");
    Audio::Update(1);
    EXPECT_FALSE(Audio::IsLooping("fire"));
}

TEST_F(AudioTest, AFadeOutDoesNotStopTheTrackThatFollows)
{
    Audio::PlayMusic("Normal");
    Audio::StopMusic(0.3f);
    EXPECT_EQ(Audio::currentMusic(), "");
    Audio::PlayMusic("Boss");
    // Runs well past the fade of 0.3, which must end only the track it was started for.
    Audio::Update(1);
    EXPECT_TRUE(Audio::IsMusicPlaying("BOSS"));
}

TEST_F(AudioTest, NoDeviceIsNoErrorButABrokenFileIs)
{
    for (const auto& [driver, expectedErrors] : {std::pair("none", 0u), std::pair("dummy", 2u)})
    {
        // The driver has to be chosen before the device is opened. With "none" there is no device
        // and the clips raise no error; with "dummy" each of the two broken clips is reported
        // once, however many updates follow.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::OpenDevice();
        Audio::Play("Click");
        Audio::PlayMusic("Normal");
        Audio::Update(0.1f);
        Audio::Update(0.1f);
        EXPECT_EQ(errors.size(), expectedErrors) << driver;
    }
    unsetenv("SDL_AUDIODRIVER");
}
} // namespace ox
