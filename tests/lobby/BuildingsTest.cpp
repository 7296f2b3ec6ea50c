/*
 * Raises buildings, buys and resets points, and checks that the screen and the local server end up
 * with the same levels. A raise shows at once but is saved after a short wait, so many tests act
 * within that wait or break the save with a scripted peer. Leaving the screen, starting a game,
 * quitting and logging out each have to send a waiting save first. Levels that didn't get through
 * are kept on the device and sent at the next sign-in. The remaining tests look at the building
 * window, its layout, and the sound and light of the screen.
 */
#include "account/net/Web.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/ui/Pointer.h"
#include "foundations/common/Colors.h"
#include "foundations/ui/tabs/TabManager.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/buildings/BuildingItem.h"
#include "lobby/buildings/BuildingPanel.h"
#include "support/game/LobbyFixture.h"

#include <algorithm>

namespace ox
{
namespace
{

using Levels = std::vector<int>;

constexpr const char* SavePath = "/player/building/save";
constexpr const char* PointPath = "/player/building/point";

class Buildings : public LobbyFixture
{
protected:
    // Goes through the panel's instance at each call, so that no reference is carried over a
    // restart. An id out of range throws.
    static BuildingItem& item(int id) { return *BuildingPanel::Instance->buildingItems.at(id); }

    // Sets the account up before the lobby reads it. The second of waiting comes before the first
    // raise, so it takes nothing from a save's delay.
    void Open(int playerLevel, int points, int gold = 0)
    {
        EnterLobby([&](server::Account& account) {
            account.level = playerLevel;
            account.buildingPoint = points;
            account.gold = gold;
        });
        player.Tap("BuildingsTab");
        RunFor(1);
    }

    /// On the screen and on the server.
    void ExpectLevels(const Levels& levels, const std::string& pointsLeft)
    {
        // The list is indexed by building id, so it needs an entry for each building.
        for (int id = 0; id < BuildingCount; ++id)
            EXPECT_EQ(item(id).levelText->text, std::to_string(levels[id])) << "building " << id;
        EXPECT_EQ(BuildingPanel::Instance->remainPointText->text, pointsLeft);
        EXPECT_EQ(ServerAccount().buildingLevels, levels);
    }
};

TEST_F(Buildings, RaisesStopAtTheCapAndAtTheLastPointAndAreSavedOnce)
{
    // Building 2 takes 1 + 5 + 5 and then just 4 more, as it stops at level 15. That leaves 3 of
    // the 18 points: building 4 gets those from a raise by five, and building 5 gets nothing.
    Open(18, 18);
    ScriptedPeer peer;
    for (const char* button : {"Raise1", "Raise5", "Raise5", "Raise5", "Raise1"})
        player.Tap(std::string("Building2/") + button);
    player.Tap("Building4/Raise5");
    player.Tap("Building5/Raise1");
    // The taps have sent nothing yet; the save waits until they are over and then carries them
    // together.
    EXPECT_TRUE(peer.RequestsFor(SavePath).empty());

    RunFor(1.2f);
    EXPECT_EQ(peer.RequestsFor(SavePath).size(), 1u);
    ExpectLevels({0, 0, 15, 0, 3, 0}, "0");
    // At level 15 the third description is lit; at level 3 the first is lit and the second is
    // still grey.
    EXPECT_EQ(item(2).descText[2]->color, Colors::white);
    EXPECT_EQ(item(4).descText[0]->color, Colors::white);
    EXPECT_EQ(item(4).descText[1]->color, Colors::gray128);
    // The two sounds add up to 18, one for each level raised rather than one for each tap.
    EXPECT_EQ(std::ranges::count(Audio::history(), "se_sanctuary_up_5"), 5);
    EXPECT_EQ(std::ranges::count(Audio::history(), "se_sanctuary_up"), 13);
    ExpectInStepWithServer();
}

TEST_F(Buildings, PointsAreSoldUpToThePlayersLevelAndKeepUnsavedLevels)
{
    // The first point is free, the second costs 20 and the third 40. From 59 gold that leaves 39,
    // one too little for the third.
    Open(3, 0, 59);
    EXPECT_EQ(player.TextOf("PointPrice"), L("Free"));
    player.Tap("BuyPoint");
    RunFor(0.1f);
    // Raised between two purchases: the answer to the second must not put the level back to 0. Two
    // points bought and one spent leave 1.
    player.Tap("Building1/Raise1");
    player.Tap("BuyPoint");
    RunFor(0.5f);
    ExpectLevels({0, 1, 0, 0, 0, 0}, "1");
    EXPECT_EQ(manager().data.gold, 39);

    player.Tap("BuyPoint");
    EXPECT_EQ(Toast(), L("NotEnoughMoney"));

    // With the missing gold added the third point is sold, and at player level 3 that is the last
    // one.
    EditAccount([](server::Account& account) { account.gold = 40; });
    player.Tap("BuyPoint");
    player.WaitUntilGone("BuyPoint");
    EXPECT_EQ(player.TextOf("NoPointForSale"), "Next point at player level <Color=#5d5>4</Color>");
    CheckScreen("buildings-sold-out");
    ExpectInStepWithServer();
}

TEST_F(Buildings, ASecondTapBuysNothingWhileTheFirstIsOnItsWay)
{
    Open(5, 1, 500);
    ScriptedPeer peer;
    // The answer is held back long enough for the second tap to fall into the wait. The account
    // began with one point, so 2 means a single sale.
    peer.Delay(PointPath, 0.8f);
    player.Tap("BuyPoint");
    player.Tap("BuyPoint");
    RunFor(2);
    EXPECT_EQ(ServerAccount().buildingPoint, 2);
}

TEST_F(Buildings, AResetCancelsTheWaitingSaveButARefusedOneLosesNothing)
{
    Open(6, 6);
    ScriptedPeer peer;
    player.Tap("Building0/Raise5");
    // The reset comes before the save is due. If that save still went out, it would bring the five
    // levels back after the reset.
    player.Tap("ResetPoints");
    RunFor(2);
    ExpectLevels({0, 0, 0, 0, 0, 0}, "6");
    EXPECT_TRUE(peer.RequestsFor(SavePath).empty());
    EXPECT_EQ(item(0).descText[1]->color, Colors::gray128);

    // This time the server refuses the reset, so the raise must stay on the screen and still be
    // saved: 6 - 1 = 5 points left.
    peer.Refuse(PointPath, 400);
    player.Tap("Building3/Raise1");
    player.Tap("ResetPoints");
    RunFor(0.5f);
    EXPECT_TRUE(Message().starts_with(L("ResetBuildingPointFailed")));
    ExpectLevels({0, 0, 0, 1, 0, 0}, "5");
}

TEST_F(Buildings, LeavingSavesAtOnceAndAStartWaitsForTheAnswer)
{
    Open(6, 6);
    ScriptedPeer peer;
    // The answer takes three seconds, so one second after the start button the save is on its way
    // and the game must not have been asked for.
    peer.Delay(SavePath, 3);
    player.Tap("Building0/Raise5");
    player.Tap("HomeTab");
    player.Tap("StartButton");
    RunFor(1);
    EXPECT_EQ(peer.RequestsFor(SavePath).size(), 1u);
    EXPECT_TRUE(peer.RequestsFor("/game/start").empty());

    WaitForScene(SceneName::Game);
    EXPECT_EQ(manager().GetBuilding(0)->level, 5);
    EXPECT_EQ(manager().data.remainBuildingPoint, 1);
    // The buildings screen plays the music more quietly; its full volume must be back once the
    // screen is left.
    EXPECT_EQ(Audio::GetCategoryVolume("BGM"), 1);
}

TEST_F(Buildings, ADroppedSaveIsToldAndKeptUntilItGetsThrough)
{
    Open(6, 6);
    ScriptedPeer peer;
    // Each such call cuts off one request, which is why it is repeated below for the second
    // failure.
    peer.Disconnect(SavePath);
    player.Tap("Building0/Raise5");
    RunFor(1.5f);
    EXPECT_TRUE(Message().starts_with(L("SaveBuildingFailed"))) << Message();
    CheckScreen("buildings-save-dropped");
    player.Tap(lobby().popup->okButton);
    EXPECT_EQ(item(0).levelText->text, "5");
    // The server still has zeros while the screen keeps the five levels.
    EXPECT_EQ(ServerAccount().buildingLevels, Levels(BuildingCount));

    // A start would bring back the server's levels, so it waits until the server holds the screen's.
    peer.Disconnect(SavePath);
    player.Tap("HomeTab");
    player.Tap("StartButton");
    RunFor(1.5f);
    EXPECT_TRUE(Message().starts_with(L("SaveBuildingFailed"))) << Message();
    EXPECT_TRUE(peer.RequestsFor("/game/start").empty());
    player.Tap(lobby().popup->okButton);

    player.Tap("StartButton");
    WaitForScene(SceneName::Game);
    // Two saves were cut off and the third got through, and the game started only after that one.
    EXPECT_EQ(peer.RequestsFor(SavePath).size(), 3u);
    EXPECT_EQ(manager().GetBuilding(0)->level, 5);
    EXPECT_EQ(ServerAccount().buildingLevels, Levels({5, 0, 0, 0, 0, 0}));
}

TEST_F(Buildings, APointWhoseAnswerWasLostIsShownBesideLevelsNotSavedYet)
{
    Open(5, 1, 500);
    ScriptedPeer peer;
    // A server that ignores keys is not asked again, and the game reads back what the purchase could have changed.
    peer.HideDealKeys();
    Web::SetEndPoint(Session::Get().host, false);
    // Far longer than the game waits for a call, so the purchase reaches the server but its answer
    // counts as lost.
    peer.Delay(PointPath, 120);
    // The read that follows the lost answer comes while the level raised below is not saved.
    peer.Delay("/player/building", 4);
    player.Tap("BuyPoint");
    player.WaitUntil([] { return Message() == L("DealMayHaveGoneThrough"); }, 25);
    player.Tap(lobby().popup->okButton);
    EXPECT_EQ(ServerAccount().buildingPoint, 2) << "the server sold the point";

    // This save has to fail, so that the delayed read finds a level on the screen that the server
    // doesn't have.
    peer.Disconnect(SavePath);
    player.Tap("Building0/Raise1");
    RunFor(1.5f);
    player.Tap(lobby().popup->okButton);
    RunFor(4);
    // The read brings two points and no levels. The raised level must survive it, and the points
    // left are counted against that level: 2 - 1 = 1.
    EXPECT_EQ(item(0).levelText->text, "1");
    EXPECT_EQ(BuildingPanel::Instance->remainPointText->text, "1");
    EXPECT_EQ(manager().data.buildingPoint, 2);
    EXPECT_EQ(manager().data.gold, ServerAccount().gold);
}

TEST_F(Buildings, LevelsThatAKillOrAFailedSaveLeftGoOutAtTheNextSignIn)
{
    Open(6, 6);
    player.Tap("Building0/Raise5");
    // Too short for the save to go out, so the restart finds the levels only on the device.
    RunFor(0.2f);
    RestartIntoLobby();
    EXPECT_EQ(ServerAccount().buildingLevels, Levels({5, 0, 0, 0, 0, 0}));

    {
        // The block ends the peer before the restart, so the failure doesn't reach the next
        // sign-in.
        ScriptedPeer peer;
        peer.Disconnect(SavePath);
        player.Tap("BuildingsTab");
        RunFor(1);
        player.Tap("Building2/Raise1");
        RunFor(1.5f);
        EXPECT_TRUE(Message().starts_with(L("SaveBuildingFailed"))) << Message();
    }
    RestartIntoLobby();
    player.Tap("BuildingsTab");
    RunFor(1);
    ExpectLevels({5, 0, 1, 0, 0, 0}, "0");
}

TEST_F(Buildings, KeptLevelsAreShownAtOnceAndARaiseWhileTheyAreOnTheirWayAddsToThem)
{
    Open(8, 8);
    player.Tap("Building0/Raise5");
    RunFor(0.2f);
    // Restarting and launching are separate steps here, so that the delay is in place before the
    // kept levels are sent.
    Restart();
    {
        ScriptedPeer peer;
        peer.Delay(SavePath, 2);
        Launch();
        WaitForScene(SceneName::Lobby, 30);
        player.Tap("BuildingsTab");
        RunFor(0.5f);
        // Raised while the kept levels are still being saved. The result must hold both, 5 + 1 of
        // the 8 points, and not just the later one.
        player.Tap("Building1/Raise1");
        RunFor(8);
        ExpectLevels({5, 1, 0, 0, 0, 0}, "2");
    }
    // Nothing older is left kept, to undo them at the next start.
    RestartIntoLobby();
    player.Tap("BuildingsTab");
    RunFor(1);
    ExpectLevels({5, 1, 0, 0, 0, 0}, "2");

    // Kept levels that still do not get through stay on the screen, and go with the next save.
    player.Tap("Building2/Raise1");
    RunFor(0.2f);
    Restart();
    ScriptedPeer peer;
    // Cuts off the one save made at sign-in. The level must still be on the screen, and leaving
    // the buildings then sends it again.
    peer.Disconnect(SavePath);
    Launch();
    WaitForScene(SceneName::Lobby, 30);
    player.Tap("BuildingsTab");
    RunFor(1);
    EXPECT_EQ(item(2).levelText->text, "1");
    player.Tap("HomeTab");
    RunFor(2);
    EXPECT_EQ(ServerAccount().buildingLevels, Levels({5, 1, 1, 0, 0, 0}));
}

TEST_F(Buildings, AQuitOrALogoutWithinASecondOfARaiseSendsItFirst)
{
    Open(6, 6);
    player.Tap("Building0/Raise5");
    // The quit is confirmed before the save is due, so the game has to send it and wait for the
    // answer before it closes.
    player.Back();
    player.Tap("Popup/Yes");
    player.WaitUntil([] { return Application::quitRequested(); }, 5);
    EXPECT_EQ(ServerAccount().buildingLevels, Levels({5, 0, 0, 0, 0, 0}));

    // A save that failed on the way out of the screen is sent again before the logout.
    RestartIntoLobby();
    ScriptedPeer peer;
    peer.Disconnect(SavePath);
    player.Tap("BuildingsTab");
    RunFor(1);
    player.Tap("Building1/Raise1");
    player.Tap("HomeTab");
    // The failure must have been told before the logout starts; otherwise the logout could be the
    // first to send the levels.
    player.WaitUntil([] { return Message().starts_with(L("SaveBuildingFailed")); }, 5);
    player.Tap(lobby().popup->okButton);
    player.Tap("SettingsButton");
    player.Tap("Logout");
    WaitForScene(SceneName::Login);
    EXPECT_EQ(ServerAccount().buildingLevels, Levels({5, 1, 0, 0, 0, 0}));
}

// A save whose answers are lost is sent again for up to a minute; the quit goes after one call's deadline, and the
// levels wait with the account for its next sign-in.
TEST_F(Buildings, AQuitWaitsForASaveWhoseAnswersAreLostNoLongerThanOneCall)
{
    // Set before the game is entered. With a deadline of two seconds, a quit that waits for one
    // call fits into the five allowed below.
    BuildSettings::Set("callDeadlineSeconds", 2);
    Open(6, 6);
    {
        ScriptedPeer peer;
        peer.LoseAnswer(SavePath);
        // Enough cut connections that the repeated attempts after the lost answer fail too.
        for (int i = 0; i < 40; ++i)
            peer.Disconnect(SavePath);
        player.Tap("Building0/Raise5");
        player.Back();
        player.Tap("Popup/Yes");
        player.WaitUntil([] { return Application::quitRequested(); }, 5);
    }
    RestartIntoLobby();
    player.Tap("BuildingsTab");
    RunFor(1);
    ExpectLevels({5, 0, 0, 0, 0, 0}, "1");
}

TEST_F(Buildings, RefusedLevelsGoBackToThoseTheServerHolds)
{
    Open(6, 6);
    ScriptedPeer peer;
    // Unlike a dropped save, which keeps the levels for another try, a refusal is final: the
    // screen takes back the server's levels and all six points.
    peer.Refuse(SavePath, ResponseCode::Refused);
    player.Tap("Building2/Raise5");
    RunFor(1.5f);
    EXPECT_TRUE(Message().starts_with(L("SaveBuildingRefused"))) << Message();
    ExpectLevels({0, 0, 0, 0, 0, 0}, "6");
}

TEST_F(Buildings, TheWindowRaisesItsBuildingToo)
{
    Open(6, 6);
    player.Tap("Building3");
    player.Tap("BuildingWindow/Raise5");
    RunFor(1.2f);
    CheckScreen("building-raised");
    EXPECT_EQ(player.TextOf("BuildingWindow/LevelText"), "5");
    EXPECT_EQ(player.TextOf("BuildingWindow/Remaining"), "1");
    // At level 5 the second long text is lit and the third is not yet.
    EXPECT_EQ(player.Find("Long1/Words").Get<Text>()->color, Colors::white);
    EXPECT_EQ(player.Find("Long2/Words").Get<Text>()->color, Colors::gray128);

    player.Back();
    EXPECT_FALSE(player.IsVisible("BuildingWindow"));
    ExpectLevels({0, 0, 0, 5, 0, 0}, "1");
}

/// A swipe and a quick tap can leave a building's window open on another screen.
TEST_F(Buildings, ARaiseInAWindowLeftOpenOverAnotherScreenIsSaved)
{
    Open(6, 6);
    player.Tap("Building3");
    Scene_Lobby::Instance->tabManager->OnClick(LobbyScreen::Home);
    RunFor(1);
    ASSERT_TRUE(player.IsVisible("BuildingWindow"));
    ScriptedPeer peer;
    player.Tap("BuildingWindow/Raise5");
    // The buildings screen was left before this raise, so leaving it can't be what sends the save;
    // the raise has to do that by itself.
    RunFor(1.2f);
    EXPECT_EQ(peer.RequestsFor(SavePath).size(), 1u);
    EXPECT_EQ(ServerAccount().buildingLevels, Levels({0, 0, 0, 5, 0, 0}));
    ExpectInStepWithServer();
}

TEST_F(Buildings, TheWindowsCardIsAsTallAsItsTextsNeedAndStaysInsideTheFrameOnAnyScreen)
{
    constexpr float CardHeight = 650;
    Open(6, 6);
    // The second size is more than twice as tall as wide, 2400 against 2160, so the check on the
    // buildings behind the window runs for that one alone.
    for (const Vec2Int pixels : {Vec2Int(360, 640), Vec2Int(1080, 2400)})
    {
        Screen::SetPixelSize(pixels);
        RunFor(0.1f);
        player.Tap("Building2");
        RunFor(0.5f);
        const Node& card = player.Find("BuildingWindow/Building/Altar");
        const Rect frame = Pointer::ScreenRectOf(player.Find("BuildingWindow/Frame"));
        const Rect shown = Pointer::ScreenRectOf(card);
        // The height is in the layout's own units and so the same on both screens, whereas the
        // frame check compares places on the screen.
        EXPECT_NEAR(card.size().y, CardHeight, 0.5f) << pixels.y;
        EXPECT_TRUE(frame.min.x <= shown.min.x && frame.min.y <= shown.min.y && shown.max.x <= frame.max.x &&
                    shown.max.y <= frame.max.y)
            << pixels.y << ": the card reaches from (" << shown.min.x << ", " << shown.min.y << ") to (" << shown.max.x
            << ", " << shown.max.y << ")";
        // The buildings behind it still share a tall screen's height.
        if (pixels.y > 2 * pixels.x)
            EXPECT_GT(player.Find("Building2").size().y, player.Find("BuildingWindow/Building").size().y);
        player.Back();
    }
}

TEST_F(Buildings, AFlameBurnsFromTheFirstLevelOnInTheWindowToo)
{
    Open(6, 6);
    player.Tap("Building3/Raise1");
    player.Tap("Building3");
    // One level is enough for a visible flame, and the copy in the window must have the same size.
    EXPECT_GT(player.Find("Building3/Fire").localScale.x, 0);
    EXPECT_EQ(player.Find("BuildingWindow/Building/Fire").localScale, player.Find("Building3/Fire").localScale);
}

TEST_F(Buildings, TheFireIsHeardOverQuieterMusicOnlyOnThisScreen)
{
    Open(6, 6);
    // Gives the volume and the darkened background time to reach their values before they are
    // compared.
    RunFor(1);
    EXPECT_TRUE(Audio::IsLooping("se_fireplace"));
    EXPECT_NEAR(Audio::GetCategoryVolume("BGM"), 0.5f, 0.01f);
    EXPECT_NEAR(lobby().blackBack->color.a, 0.7f, 0.01f);

    player.Tap("ShopTab");
    RunFor(3);
    EXPECT_FALSE(Audio::IsLooping("se_fireplace"));
    EXPECT_NEAR(Audio::GetCategoryVolume("BGM"), 1, 0.01f);
    EXPECT_EQ(lobby().blackBack->color.a, 0);
}

} // namespace
} // namespace ox
