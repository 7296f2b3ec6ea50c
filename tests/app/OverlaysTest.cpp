/*
 * Plays the advert and the developer console as a player would, through taps, keys and visible
 * texts. The advert tests collect each reported result through the network's closed callback; the
 * console tests write to the log and look at what is shown or copied.
 */
#include "app/GameComponents.h"
#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/DevConsole.h"
#include "foundations/common/text/Localizer.h"
#include "support/EngineFixture.h"

#include <algorithm>

namespace ox
{
namespace
{
class AdvertTest : public EngineFixture
{
protected:
    AdvertTest()
    {
        RegisterGameComponents();
        Localizer::Instance().Initialize(Localizer::Locale::EN_US);
        network.listener.closed = [this](const std::string&, AdResult result) { results.push_back(result); };
    }

    void LoadAndShow()
    {
        network.Load("video");
        network.Show("video");
    }

    AdNetwork& network = AdNetwork::Get(AdNetwork::Slot::Third);
    std::vector<AdResult> results;
};

class DevConsoleTest : public EngineFixture
{
protected:
    DevConsoleTest()
    {
        RegisterGameComponents();
        DevConsole::Install();
    }

    bool Shows(std::string_view part) const
    {
        return std::ranges::any_of(player.VisibleTexts(),
                                   [&](const auto& text) { return text.find(part) != text.npos; });
    }
};
} // namespace

TEST_F(AdvertTest, WatchedToTheEndItRewardsWhileTheGameStandsStill)
{
    // A scale other than 1 proves that closing the advert brings back the earlier value and not
    // merely normal speed.
    Time::SetTimeScale(2);
    const double gameTime = Time::time();
    LoadAndShow();
    player.Wait(1.5f);
    EXPECT_EQ(player.TextOf("Countdown"), "4");
    player.Screenshot("advert-running");

    player.WaitUntilVisible("AdvertDone");
    player.Screenshot("advert-finished");
    EXPECT_EQ(Time::time(), gameTime);
    // Reaching the end reports nothing yet; the result comes when the player closes the advert.
    EXPECT_TRUE(results.empty());

    player.Tap("AdvertDone");
    player.WaitUntilGone("AdvertClose");
    EXPECT_EQ(results, std::vector{AdResult::Finished});
    EXPECT_EQ(Time::timeScale(), 2);
}

TEST_F(AdvertTest, ClosedEarlyItIsSkippedAndUsedUp)
{
    LoadAndShow();
    player.Tap("AdvertClose");
    player.WaitUntilGone("AdvertClose");

    LoadAndShow();
    Input::PostKey(Key::Back, true);
    Step();
    // The advert uses up the key, so the game beneath does not react to the same press.
    EXPECT_FALSE(Input::KeyWentDown(Key::Back));
    player.WaitUntilGone("AdvertClose");

    // There is no Load before this one. The advert shown last is spent, so the result is Failed.
    network.Show("video");
    Step();
    EXPECT_EQ(results, (std::vector{AdResult::Skipped, AdResult::Skipped, AdResult::Failed}));
}

TEST_F(DevConsoleTest, FollowsTheLogAndCopiesAndClearsIt)
{
    for (int number = 0; number < 300; ++number)
        Log::Info("line {}.", number);
    player.Tap("ConsoleTab");
    // Logged while the console is open, so it must appear without reopening.
    Log::Warning("newest <b>{}", std::string(150, 'x'));
    player.Wait(0.1f);
    player.Screenshot("console");
    EXPECT_TRUE(Shows("line 299.") && Shows("newest"));

    player.Tap("ConsoleCopy");
    EXPECT_TRUE(Clipboard::text().starts_with("line 101.\n"));

    player.Tap("ConsoleClear");
    EXPECT_FALSE(Shows("newest"));
    player.PressKey(Key::Console);
    EXPECT_FALSE(player.IsVisible("ConsolePanel"));
}
} // namespace ox
