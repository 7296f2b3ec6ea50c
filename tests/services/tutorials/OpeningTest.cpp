/*
 * Runs the opening scene by the clock and checks which caption shows when, and when the lobby can
 * be used again.
 */
#include "services/tutorials/OpeningScenePanel.h"

#include "engine/core/Format.h"
#include "engine/graphics/Screen.h"
#include "support/game/LobbyFixture.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using testing::ElementsAre;
using OpeningTest = LobbyFixture;

TEST_F(OpeningTest, TellsSixPicturesAndGivesTheLobbyBackAfter43Seconds)
{
    EnterLobby();
    player.Tap("SettingsButton");
    player.Tap("ReplayOpening");

    float now = 0;
    int picture = 0;
    for (const float captionTime : {3.f, 9.5f, 16.f, 23.f, 30.5f, 38.f})
    {
        // Runs only the time since the last caption: 3 s at first, then 9.5 - 3 = 6.5 s.
        RunFor(captionTime - std::exchange(now, captionTime));
        EXPECT_THAT(player.VisibleTexts(), ElementsAre(L(Format("OpeningCaption_{0}", picture))));
        CheckScreen(Format("opening-{0}", picture++));
    }
    RunFor(42.8f - now);
    EXPECT_FALSE(player.IsVisible("HomeTab"));
    RunFor(0.4f);
    EXPECT_TRUE(player.CanTap("HomeTab"));
}

TEST_F(OpeningTest, ARestartShowsOnlyTheFirstPictureAndRunsItsFullTime)
{
    Screen::SetPixelSize({1080, 2400});
    EnterLobby();
    lobby().openingScenePanel->Show();
    RunFor(16);
    CheckScreen("opening-tall");
    lobby().openingScenePanel->Show();
    RunFor(3);
    EXPECT_THAT(player.VisibleTexts(), ElementsAre(L("OpeningCaption_0")));
    EXPECT_FALSE(player.IsVisible("Slide2"));
    // Now 38 s after the restart but 54 s after the first showing, so an end left over from that
    // one would already have brought the lobby back.
    RunFor(35);
    EXPECT_FALSE(player.IsVisible("HomeTab"));
}

} // namespace
} // namespace ox
