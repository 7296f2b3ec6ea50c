/*
 * Checks how the lobby catches up with the server: reports of runs that were not delivered,
 * answers that are late or lost, hearts that fall due, and the change of day. The tests set up an
 * account, let a scripted peer refuse, delay or drop chosen requests, and then compare the bar,
 * the stored preferences and the server's account. AdvanceClock moves the time of day at once,
 * while RunFor lets the lobby run on, and several tests rest on the difference, because the
 * lobby's pauses between requests are not cut short by the clock.
 */
#include "account/net/RestAPI.h"
#include "account/net/Web.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Scene.h"
#include "lobby/Scene_Lobby.h"
#include "support/game/LobbyFixture.h"

#include <map>

namespace ox
{
namespace
{

class LobbyRefresh : public LobbyFixture
{
protected:
    static std::string StoredReport() { return ZorvPrefs::GetString(PrefKey::LastGameCompleteRequest); }

    void PlayARunWhoseReportIsLost()
    {
        GameCompleteRequestModel report;
        // The run is really started on the server, so the report carries a game id that the server
        // knows. The start is then closed, or the next launch would take the run as still owed and
        // begin it instead of only sending the report.
        const GameStartResponseModel start = Await(RestAPI::GameStart({.theme = 1}));
        // As the run's first save does.
        RestAPI::CloseRunStart(start.dealKey);
        report.gameId = start.gameId;
        report.theme = 1;
        report.stage = 4;
        report.deck = manager().data.currentDeck();
        ZorvPrefs::SetString(PrefKey::LastGameCompleteRequest, ToJson(report));
        Step();
    }

    void EnterLobbyWithHearts(int hearts, float secondsOnTheClock)
    {
        EnterLobby([=](server::Account& account) {
            account.heart = hearts;
            // A heart takes ten minutes, so 74 seconds on the clock leave 526, and the timer
            // starts near 08:46.
            account.lastHeartTime = DateTime::Now() - TimeSpan::FromSeconds(secondsOnTheClock);
        });
    }
};

TEST_F(LobbyRefresh, AnUnsentReportIsDeliveredAfterARestart)
{
    LogIn();
    const int goldBefore = manager().data.gold;
    PlayARunWhoseReportIsLost();

    RestartIntoLobby();
    EXPECT_EQ(Message(), L("LastGameRestoreSuccess"));
    EXPECT_EQ(StoredReport(), "");
    CheckScreen("report-restored");

    player.Tap("Popup/Ok");
    // Confirming the message leads through the login scene and back, and the lobby reached that
    // way shows the gold that the report earned.
    WaitForScene(SceneName::Login);
    WaitForScene(SceneName::Lobby, 30);
    RunFor(1);
    EXPECT_EQ(Message(), "");
    EXPECT_GT(manager().data.gold, goldBefore);
    ExpectInStepWithServer();
}

// The server paid the report and its answer was lost. The lobby sends it again under the key it first went with, and
// the server answers from its record instead of refusing it as a repeat.
TEST_F(LobbyRefresh, AReportWhoseAnswerWasLostIsPaidOnceWhenSentAgain)
{
    LogIn();
    PlayARunWhoseReportIsLost();
    const auto report = FromJson<GameCompleteRequestModel>(StoredReport()).value();
    const std::string key = RestAPI::NewDealKey();
    // The key is stored beside the report, so that the lobby sends it again as the same deal.
    ZorvPrefs::SetString(PrefKey::LastGameCompleteKey, key);
    {
        ScriptedPeer peer;
        peer.HideDealKeys();
        Web::SetEndPoint(Session::Get().host, false);
        peer.LoseAnswer("/game/complete");
        EXPECT_FALSE(Await(RestAPI::GameComplete(report, key)).isSuccess());
    }
    // Read after the lost answer, so the payment is already in it; the same sum after the lobby's
    // second try shows that nothing was paid twice.
    const int paid = ServerAccount().gold;

    ShowLobby();
    EXPECT_EQ(Message(), L("LastGameRestoreSuccess"));
    EXPECT_EQ(StoredReport(), "");
    EXPECT_EQ(ServerAccount().gold, paid);
}

TEST_F(LobbyRefresh, ADealDoneAfterThePlayerLeftIsToldOnceOnTheirReturn)
{
    LogIn();
    Web::NoteDoneAfterLeaving(Web::AccountOnDevice());
    ShowLobby();
    EXPECT_EQ(Message(), L("DealsDoneAfterLeaving"));
    CheckScreen("deal-done-after-leaving");
    player.Tap("Popup/Ok");
    ShowLobby();
    EXPECT_EQ(Message(), "");
}

TEST_F(LobbyRefresh, AReportIsKeptOnlyWhileAnotherTryCouldSucceed)
{
    LogIn();
    PlayARunWhoseReportIsLost();
    ScriptedPeer peer;
    // The two refusals are used up in order. A server error may pass, so the report is kept after
    // the first; a repeated report will be refused again, so it is dropped after the second.
    peer.Refuse("/game/complete", 500);
    peer.Refuse("/game/complete", ResponseCode::RepeatedReport);

    ShowLobby();
    EXPECT_NE(StoredReport(), "");
    ShowLobby();
    EXPECT_EQ(StoredReport(), "");

    // Neither text can be read as JSON. The report is thrown away without being sent, which is why
    // the count of requests stays at two, and the player is told nothing.
    ZorvPrefs::SetString(PrefKey::LastGameCompleteRequest, "{\"theme\":");
    ZorvPrefs::SetString(PrefKey::SavedGameData, "[");
    ShowLobby();
    EXPECT_EQ(StoredReport(), "");
    EXPECT_EQ(peer.RequestsFor("/game/complete").size(), 2);
    EXPECT_EQ(Message(), "");
}

TEST_F(LobbyRefresh, TheBarShowsWhatTheServerAddedSinceTheResult)
{
    LogIn();
    // The account changes on the server after the login, so the client still holds the old totals
    // when the lobby opens.
    localServer.EditAccount(NewPlayer().id, [](server::Account& account) {
        account.gold = 700;
        account.level = 2;
    });
    ShowLobby();
    RunFor(4);
    EXPECT_EQ(player.TextOf("GoldText"), "700");
    EXPECT_EQ(player.TextOf("LevelCounter/LevelText"), "2");
}

// What the server added by itself, as a run's advert bonus, comes with the lobby's read of the player. When that read
// is lost it is asked again; and a heart's answer, which holds the whole player, sets the totals too.
TEST_F(LobbyRefresh, WhatTheServerAddedReachesTheBarThoughTheFirstReadIsLost)
{
    LogIn({.edit = [](server::Account& account) {
        account.heart = 18;
        account.lastHeartTime = DateTime::Now() - TimeSpan::FromSeconds(74);
    }});
    localServer.EditAccount(NewPlayer().id, [](server::Account& account) { account.gold = 700; });
    {
        ScriptedPeer peer;
        // The first read loses its answer and the second does not connect, so the gold can only
        // come with a third.
        peer.LoseAnswer("/player");
        peer.Disconnect("/player");
        ShowLobby();
        RunFor(4);
        EXPECT_EQ(player.TextOf("GoldText"), "700");
        EXPECT_GE(peer.RequestsFor("/player").size(), 3u);
    }

    localServer.EditAccount(NewPlayer().id, [](server::Account& account) { account.gold = 900; });
    // 74 seconds and nine minutes make 614, just past the ten minutes, so a heart is fetched, and
    // the 900 gold comes along in its answer.
    AdvanceClock(TimeSpan::FromMinutes(9));
    RunFor(4);
    EXPECT_EQ(player.TextOf("HeartText"), "19/20");
    EXPECT_EQ(player.TextOf("GoldText"), "900");
    ExpectInStepWithServer();
}

TEST_F(LobbyRefresh, ASlowFetchDoesNotUndoAPurchase)
{
    LogIn();
    ScriptedPeer peer;
    peer.Delay("/player", 4);
    ShowLobby();
    player.Tap("HeartCounter");
    player.Tap("BuyHeartWindow/Buy");
    // This outlasts the four seconds of the delayed read, so its answer lands after the purchase
    // and must not bring back the hearts and the price from before.
    RunFor(5);
    ASSERT_EQ(peer.RequestsFor("/shop").back().method, "POST");
    ExpectInStepWithServer();
}

TEST_F(LobbyRefresh, TheHeartClockRunsOutAndFetchesAHeart)
{
    EnterLobbyWithHearts(18, 74);
    EXPECT_EQ(player.TextOf("HeartText"), "18/20");
    EXPECT_TRUE(player.TextOf("HeartTimer").starts_with("08:4"));

    AdvanceClock(TimeSpan::FromMinutes(9));
    RunFor(1);
    EXPECT_EQ(player.TextOf("HeartText"), "19/20");
    ExpectInStepWithServer();

    // After a heart the lobby does not ask again for a good while, whatever the clock says.
    AdvanceClock(TimeSpan::FromMinutes(5));
    // The five minutes just added do not shorten this wait. After 545 seconds of running there are
    // still 19 hearts, and within six more the twentieth comes; the bar is then full and the timer
    // goes.
    RunFor(545);
    EXPECT_EQ(manager().data.heart, 19);
    RunFor(6);
    EXPECT_EQ(player.TextOf("HeartText"), "20/20");
    EXPECT_FALSE(player.IsVisible("HeartTimer"));
    ExpectInStepWithServer();
}

// A heart's answer holds the whole player, but only what changed is told: the top bar's counters play their show of
// a change only for a change.
TEST_F(LobbyRefresh, AHeartsAnswerTellsOnlyWhatChanged)
{
    using enum GameManager::CallbackType;
    EnterLobbyWithHearts(18, 74);
    std::map<GameManager::CallbackType, int> told;
    // Declared after the map, so it is destroyed before the map that the callbacks write to.
    const Lifetime listening;
    for (const GameManager::CallbackType type : {Gold, Cash, Heart, Exp, LevelUp})
        manager().Subscribe(type, listening, [&told, type] { ++told[type]; });

    // Only about 74 seconds have passed since the last heart, so the server has none to give and
    // no callback may fire.
    Scene_Lobby::Instance->RecoverHeart();
    RunFor(1);
    EXPECT_TRUE(told.empty()) << "an answer without a new heart";

    AdvanceClock(TimeSpan::FromMinutes(9));
    RunFor(1);
    EXPECT_EQ(player.TextOf("HeartText"), "19/20");
    EXPECT_EQ(told, (std::map<GameManager::CallbackType, int>{{Heart, 1}}));
}

TEST_F(LobbyRefresh, AHeartFoundOnArrivalDoesNotHoldUpTheNext)
{
    LogIn({.edit = [](server::Account& account) {
        account.heart = 3;
        account.lastHeartTime = DateTime::Now();
    }});
    AdvanceClock(TimeSpan::FromMinutes(19.5));
    ShowLobby();
    EXPECT_EQ(player.TextOf("HeartText"), "4/20");

    // At 19.5 minutes one heart is due and half a minute is missing to the second. The long pause
    // that follows a heart fetched in the lobby must not follow one found on arrival, or the fifth
    // would come minutes late. Five hearts are what a start costs, so the start button is ready
    // again.
    RunFor(32);
    EXPECT_EQ(player.TextOf("HeartText"), "5/20");
    EXPECT_EQ(home().gameStartButton->value(), 1);
    ExpectInStepWithServer();
}

TEST_F(LobbyRefresh, HeartsThatComeWithTheNewDayReachTheCounter)
{
    EnterLobbyWithHearts(3, 0);
    AdvanceClock(TimeSpan::FromMinutes(10));
    RunFor(1);
    // The heart just fetched has begun the long pause, and the new day must fill the counter in
    // spite of it. A day holds 144 waits of ten minutes, far more than the 16 hearts missing.
    AdvanceClock(TimeSpan::FromDays(1));
    RunFor(4);
    EXPECT_EQ(player.TextOf("HeartText"), "20/20");
    ExpectInStepWithServer();
}

TEST_F(LobbyRefresh, FruitlessHeartRequestsPauseForAMinute)
{
    EnterLobbyWithHearts(3, 0);
    ScriptedPeer peer;
    for (int i = 0; i < 5; ++i)
        peer.Refuse("/player/heart/recover", 500);

    AdvanceClock(TimeSpan::FromMinutes(11));
    RunFor(30);
    // The request made on entering came before the peer was set up and is not in its count. With
    // the five refused here that makes six, after which the lobby stops asking and the timer
    // stands at zero.
    EXPECT_EQ(peer.RequestsFor("/player/heart/recover").size(), 5) << "the one at the start was the first of six";
    EXPECT_EQ(player.TextOf("HeartTimer"), "00:00");
    EXPECT_EQ(manager().data.heart, 3);

    // Together with the 30 seconds before, this passes the minute's pause, and the next request
    // brings the one heart due after eleven minutes.
    RunFor(35);
    EXPECT_EQ(manager().data.heart, 4);
}

TEST_F(LobbyRefresh, AHeartRequestOnItsWayIsNotMadeAgain)
{
    EnterLobbyWithHearts(3, 0);
    ScriptedPeer peer;
    peer.Delay("/player/heart/recover", 3);

    AdvanceClock(TimeSpan::FromMinutes(11));
    // The timer stands at zero for the three seconds that the answer takes, which must not set off
    // a second request.
    RunFor(5);
    EXPECT_EQ(peer.RequestsFor("/player/heart/recover").size(), 1);
    EXPECT_EQ(player.TextOf("HeartText"), "4/20");
    ExpectInStepWithServer();
}

TEST_F(LobbyRefresh, TheDayRollsOverOnceAndKeepsThePreset)
{
    EnterLobby();
    manager().data.currentDeckPreset = 2;
    const std::string oldRefreshTime = manager().currentShop.nextRefreshTime;
    ScriptedPeer peer;

    AdvanceClock(TimeSpan::FromDays(1));
    RunFor(2);
    for (const char* path : {"/auth/login", "/player", "/shop", "/mission"})
        EXPECT_EQ(peer.RequestsFor(path).size(), 1) << path;
    // The new end of the day lies ahead again, which keeps the change of day from being run a
    // second time.
    EXPECT_GT(manager().data.model.tomorrow_(), DateTime::Now());
    EXPECT_NE(manager().currentShop.nextRefreshTime, oldRefreshTime);
    // The preset was chosen on the client only, so the fresh login and read of the player must not
    // put it back.
    EXPECT_EQ(manager().data.currentDeckPreset, 2);
    ExpectInStepWithServer();
}

TEST_F(LobbyRefresh, AServerStillInYesterdayIsAskedOnceAMinute)
{
    EnterLobby();
    ScriptedPeer peer;
    // The client now believes it is a day ahead, while the server's answers still belong to the
    // old day. The change of day therefore stays due after each answer, and only the pause keeps
    // the requests apart: one within 50 seconds, the second by 65.
    manager().serverTimeGap = TimeSpan::FromDays(1);
    RunFor(50);
    EXPECT_EQ(peer.RequestsFor("/player").size(), 1);
    RunFor(15);
    EXPECT_EQ(peer.RequestsFor("/player").size(), 2);
}

TEST_F(LobbyRefresh, TheLobbyOpensWithoutAnyAnswerAndLateOnesRedrawIt)
{
    LogIn({.edit = [](server::Account& account) { account.SendPost({.rewardType = "Gold", .rewardAmount = 5}); }});
    ScriptedPeer peer;
    peer.Disconnect("/player");
    peer.Disconnect("/shop");
    peer.Delay("/post", 3);
    peer.Delay("/mission", 3);
    ShowLobby();
    // The player and shop reads fail and the others are three seconds late, yet the run can be
    // started from what the login brought. The badge and the elite text stay empty until the
    // answers are in.
    EXPECT_TRUE(player.CanTap("StartButton"));
    EXPECT_FALSE(player.IsVisible("PostBadge"));
    EXPECT_EQ(Find<Text>("BestElite").text, "");

    RunFor(3);
    EXPECT_EQ(player.TextOf("PostBadge"), std::to_string(ServerAccount().posts.size()));
    EXPECT_EQ(player.TextOf("BestElite"), L("EliteDisabled"));
    EXPECT_TRUE(player.IsVisible("MissionBadge"));
}

} // namespace
} // namespace ox
