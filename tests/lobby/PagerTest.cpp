/*
 * Drives the lobby with a simulated player and checks the paging between its screens.
 * ExpectRestingOn compares the tab bar, the panels and the backdrop with one expected index, so
 * the tests let time run after a move before they call it. Two further tests cover the back key
 * and a lobby loaded without a login.
 */
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "support/game/LobbyFixture.h"

namespace ox
{
namespace
{

class Pager : public LobbyFixture
{
protected:
    /// Tab bar, screens and backdrop all agree on the screen.
    static void ExpectRestingOn(int screen)
    {
        const ScreenScroller& pager = *lobby().screenScroller;
        EXPECT_EQ(pager.currentScreen(), screen);
        EXPECT_EQ(lobby().tabManager->index, screen);
        EXPECT_FLOAT_EQ(pager.lobbyPanels[screen]->node().worldRect().center().x, 360);
        // The backdrop shifts by 663 per screen against the direction of paging: one screen past
        // Home it rests at -663.
        EXPECT_NEAR(pager.background->position().x, 663.f * (LobbyScreen::Home - screen), 0.01f);
        for (int i = 0; i < pager.screenCount(); ++i)
        {
            EXPECT_EQ(pager.lobbyPanels[i]->IsActive(), i == screen) << i;
            EXPECT_EQ(pager.lobbyPanels[i]->panelActivated, i == screen) << i;
            EXPECT_FLOAT_EQ(lobby().tabManager->tabs[i]->node().size().x, i == screen ? 180 : 135) << i;
        }
    }
};

TEST_F(Pager, EveryTabLeadsToItsScreenAndOnlyTheLastTapCounts)
{
    EnterLobby();
    ExpectRestingOn(LobbyScreen::Home);
    for (const int screen : {0, 4, 1, 3, 2})
    {
        player.Tap(lobby().tabManager->tabs[screen]);
        RunFor(1);
        ExpectRestingOn(screen);
        CheckScreen("screen-" + std::to_string(screen));
    }
    ExpectInStepWithServer();

    player.Tap("ShopTab");
    player.Tap("BuildingsTab");
    RunFor(1);
    ExpectRestingOn(LobbyScreen::Buildings);
}

TEST_F(Pager, ADragTurnsThePageWhenItIsLongOrQuick)
{
    struct Case
    {
        int from;
        float distance;
        int frames;
        int to;
    };
    EnterLobby();
    // Speed or length turns a page: 150 stays put in 45 frames but turns in 10, while a slow 260
    // turns by length. Even 600 turns just one page, and at either end a drag outwards changes
    // nothing.
    for (const Case& drag : {Case{2, -150, 45, 2}, Case{2, -150, 10, 3}, Case{2, 50, 6, 2}, Case{2, 260, 45, 1},
                             Case{2, -600, 60, 3}, Case{0, 300, 10, 0}, Case{4, -300, 10, 4}, Case{0, -300, 10, 1}})
    {
        SCOPED_TRACE(testing::Message() << drag.distance << " in " << drag.frames << " frames from " << drag.from);
        player.Tap(lobby().tabManager->tabs[drag.from]);
        RunFor(1);
        player.Swipe(Vec2(drag.distance < 0 ? 680 : 40, 560), {drag.distance, 0}, drag.frames);
        RunFor(1);
        ExpectRestingOn(drag.to);
    }
}

TEST_F(Pager, TheBackKeyClosesAWindowBeforeItAsksToQuit)
{
    EnterLobby();
    player.Tap("ThemeButton");
    player.Back();
    EXPECT_FALSE(player.IsVisible("ThemeWindow"));
    EXPECT_EQ(Message(), "");

    player.Back();
    EXPECT_EQ(Message(), L("GameQuitPopupText"));
    // This press dismisses the question without quitting, so the next one has to raise it again
    // before Yes can be tapped.
    player.Back();
    EXPECT_FALSE(Application::quitRequested());

    player.Back();
    player.Tap("Popup/Yes");
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(Pager, WithoutALoginTheLobbySendsThePlayerBack)
{
    ScriptedPeer peer;
    LoadScene(SceneName::Lobby);
    EXPECT_EQ(Scene::name(), SceneName::Login);
    EXPECT_TRUE(peer.RequestsFor("/player").empty());
}

} // namespace
} // namespace ox
