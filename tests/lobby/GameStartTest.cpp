#include "account/net/DealJournal.h"
#include "account/net/Web.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/JsonRecord.h"
#include "engine/graphics/render/Frame.h"
#include "engine/platform/BuildSettings.h"
#include "engine/scene/Scene.h"
#include "support/game/Bot.h"
#include "support/game/LobbyFixture.h"

#include <algorithm>

namespace ox
{
namespace
{

class GameStart : public LobbyFixture
{
protected:
    void StartARunAndRestart()
    {
        EnterLobby();
        player.Tap("StartButton");
        WaitForScene(SceneName::Game);
        player.WaitUntil([] { return !ZorvPrefs::GetString(PrefKey::SavedGameData).empty(); });
        Step();
        RestartIntoLobby();
    }
};

TEST_F(GameStart, ASlowStartIsPaidForOnceAndLeadsToTheBattle)
{
    EnterLobby();
    const int hearts = manager().data.heart;
    ScriptedPeer peer;
    peer.Delay("/game/start", 2);
    const int advertised = std::stoi(player.TextOf("StartCost"));
    const Vec2 button = Find("StartButton").worldRect().center();

    player.Tap(button);
    player.Tap(button);
    home().GameStart();
    player.Back();
    player.Tap(Find("HeartCounter").worldRect().center());
    EXPECT_FALSE(player.IsVisible("BuyHeartWindow"));
    EXPECT_FALSE(player.IsVisible("LoadingPopup"));
    player.WaitUntilVisible("LoadingPopup");

    player.WaitUntil([] { return !manager().currentGameId.empty(); });
    player.Back();
    EXPECT_EQ(Message(), "");
    RunFor(0.8f);
    player.Screenshot("leaving");

    WaitForScene(SceneName::Game);
    EXPECT_EQ(peer.RequestsFor("/game/start").size(), 1);
    EXPECT_EQ(manager().currentTheme, 1);
    EXPECT_EQ(manager().data.heart, hearts - advertised);
    ExpectInStepWithServer();
}

// The map is rasterised during the lobby's fade, so the frame that loads the battle has no large bitmap to make,
// whether it opens a new run, far out over the road, or resumes one where it was saved.
TEST_F(GameStart, TheBattleFindsItsMapReadyAfterTheLobbysFade)
{
    static constexpr std::size_t LargeBytes = 1 << 20;
    const auto composeUntilTheBattle = [this](const char* run) {
        Frame loading;
        player.WaitUntil([&] {
            loading = Frame::Compose(Frame::Purpose::Motion);
            return Scene::name() == SceneName::Game;
        });
        EXPECT_LT(loading.largestNewBytes, LargeBytes) << run;
        // The map is there, made ahead; small bitmaps that are late may come a frame later on a busy machine.
        EXPECT_TRUE(std::ranges::any_of(loading.patches, [](const Patch& patch) {
            return patch.bitmap->bytes() > LargeBytes;
        })) << run;
    };

    // A game that draws nothing makes nothing ahead, so the lobby is shown first.
    EnterLobby();
    Frame::Compose(Frame::Purpose::Motion);
    player.Tap("StartButton");
    composeUntilTheBattle("new");

    player.WaitUntil([] { return !ZorvPrefs::GetString(PrefKey::SavedGameData).empty(); });
    Step();
    RestartIntoLobby();
    Frame::Compose(Frame::Purpose::Motion);
    player.Tap("Popup/Yes");
    composeUntilTheBattle("resumed");
}

TEST_F(GameStart, APlayerComesBackFromARunWithItsRewards)
{
    EnterLobby();
    const int goldBefore = manager().data.gold;
    player.Tap("StartButton");
    WaitForScene(SceneName::Game);

    Bot bot{player};
    bot.PlayRun();
    bot.LeaveResult();
    WaitForScene(SceneName::Lobby);
    RunFor(3);

    const server::Account account = ServerAccount();
    EXPECT_EQ(Message(), "");
    EXPECT_GT(account.gold, goldBefore);
    EXPECT_EQ(player.TextOf("GoldText"), std::to_string(account.gold));
    EXPECT_EQ(player.TextOf("HeartText"), std::to_string(account.heart) + "/20");
    EXPECT_EQ(player.TextOf("Top/LevelText"), std::to_string(account.level));
    ExpectInStepWithServer();
    CheckScreen("back-from-run");
}

TEST_F(GameStart, TheRunIsTheOneThatWasPaidFor)
{
    EnterLobby([](server::Account& account) {
        account.bestClearedTheme = 3;
        account.eliteRecord[2] = 3;
        account.level = account.buildingPoint = 4;
        account.buildingLevels[1] = 1;
    });
    ScriptedPeer peer;
    peer.Delay("/game/start", 0.5f);
    manager().data.buildings[1].level = 4;
    manager().data.remainBuildingPoint = 0;

    player.Tap("StartButton");
    for (const char* row : {"EliteType1/Up", "EliteType2/Up", "EliteType2/Up", "EliteType4/Up"})
        player.Tap(row);
    EXPECT_EQ(home().eliteText->text, "Elite Lv.6");
    player.Tap("EliteStart");
    home().OnSelectTheme(1);
    manager().data.currentDeckPreset = 1;
    player.WaitUntil([] { return !manager().currentGameId.empty(); });

    const auto request = FromJson<GameStartRequestModel>(peer.RequestsFor("/game/start").at(0).body).value();
    EXPECT_EQ(request.eliteLevel, 4);
    EXPECT_EQ(request.theme, 3);
    EXPECT_EQ(manager().currentTheme, 3);
    EXPECT_EQ(manager().eliteLevels, (std::array{1, 2, 0, 1}));
    EXPECT_EQ(manager().data.currentDeckPreset, 0);
    EXPECT_EQ(manager().data.buildings[1].level, 1);
    EXPECT_EQ(manager().data.remainBuildingPoint, 3);
}

TEST_F(GameStart, WhatIsMissingIsNamedAndNothingIsSent)
{
    EnterLobby([](server::Account& account) {
        account.heart = 4;
        account.lastHeartTime = DateTime::Now();
    });
    ScriptedPeer peer;

    player.Tap("PrevTheme");
    player.Tap("StartButton");
    EXPECT_EQ(Toast(), "");

    player.Tap("PrevTheme");
    player.Tap("StartButton");
    EXPECT_EQ(Toast(), L("NotYetPlayTheme"));

    home().OnSelectTheme(1);
    const int lastHero = std::exchange(manager().data.currentDeck().back(), PlayerData::EmptySlot);
    player.Tap("StartButton");
    EXPECT_EQ(Toast(), L("NotEnoughDeck"));

    manager().data.currentDeck().back() = lastHero;
    player.Tap("StartButton");
    EXPECT_EQ(Toast(), L("NotEnoughHeart"));
    EXPECT_TRUE(player.IsVisible("BuyHeartWindow"));
    EXPECT_TRUE(peer.RequestsFor("/game/start").empty());
}

TEST_F(GameStart, ARefusalIsShownAndThePlayerMayTryAgain)
{
    EnterLobby();
    ScriptedPeer peer;
    peer.Refuse("/game/start", ResponseCode::Refused, "Refusal_NotEnoughHearts");

    player.Tap("StartButton");
    RunFor(0.5f);
    EXPECT_EQ(Message(), L("GameStartFailed") + "\n\n<size=24>" + L("Refusal_NotEnoughHearts") + "</size>");
    CheckScreen("start-refused");
    ExpectInStepWithServer();

    player.Tap("Popup/Ok");
    player.Tap("StartButton");
    WaitForScene(SceneName::Game);
}

// Killed while the start's answer is slow: at the next launch the start goes again under its key, is answered from
// the server's record, and the run that was paid for begins. The hearts go once.
TEST_F(GameStart, AStartCutShortByAKillBeginsItsRunAtTheNextLaunch)
{
    EnterLobby();
    const int hearts = ServerAccount().heart;
    {
        ScriptedPeer peer;
        peer.Delay("/game/start", 3);
        player.Tap("StartButton");
        RunFor(1);
        ASSERT_EQ(ServerAccount().heart, hearts - 5);
    }
    // Killed again while it tells so: the run is still owed at the launch after.
    for (int launch = 0; launch < 2; ++launch)
    {
        Restart();
        Launch();
        WaitForScene(SceneName::Lobby, 30);
        player.WaitUntil([] { return Message() == L("OpenRunStartDone"); }, 10, "the start's outcome");
    }
    ScriptedPeer peer;
    RunFor(0.5f);
    CheckScreen("start-settled");
    player.Tap("Popup/Ok");
    WaitForScene(SceneName::Game);
    EXPECT_TRUE(peer.RequestsFor("/game/start").empty());
    EXPECT_EQ(ServerAccount().heart, hearts - 5);
    EXPECT_EQ(manager().data.heart, hearts - 5);
    EXPECT_FALSE(manager().currentGameId.empty());

    // Once the run is saved, the start is settled: the next launch offers the run itself.
    player.WaitUntil([] { return !ZorvPrefs::GetString(PrefKey::SavedGameData).empty(); });
    Step();
    RestartIntoLobby();
    EXPECT_EQ(Message(), L("RestartOldGame"));
}

// Killed after the start's answer but before its run was first saved: in the lobby's pause, and again in the battle's
// opening. Each time the run paid for begins at the next launch, and the hearts go once.
TEST_F(GameStart, AKillBeforeTheRunIsFirstSavedBeginsItsRunAtTheNextLaunch)
{
    EnterLobby();
    const int hearts = ServerAccount().heart;
    player.Tap("StartButton");
    player.WaitUntil([] { return !manager().currentGameId.empty(); });
    RunFor(0.2f);
    const std::string gameId = manager().currentGameId;
    for (int launch = 0; launch < 2; ++launch)
    {
        Restart();
        Launch();
        WaitForScene(SceneName::Lobby, 30);
        player.WaitUntil([] { return Message() == L("OpenRunStartDone"); }, 10, "the start's outcome");
        player.Tap("Popup/Ok");
        WaitForScene(SceneName::Game);
        ASSERT_TRUE(ZorvPrefs::GetString(PrefKey::SavedGameData).empty());
        EXPECT_EQ(manager().currentGameId, gameId);
    }
    player.WaitUntil([] { return !ZorvPrefs::GetString(PrefKey::SavedGameData).empty(); });
    Step();
    RestartIntoLobby();
    EXPECT_EQ(Message(), L("RestartOldGame"));
    EXPECT_EQ(ServerAccount().heart, hearts - 5);
}

// A start that may have gone through stays written down when another run is begun and saved, to be settled at the
// next sign-in; only the start that paid for the saved run is struck off.
TEST_F(GameStart, ASavedRunStrikesOffOnlyTheStartThatPaidForIt)
{
    EnterLobby();
    DealJournal::Open(Web::AccountOnDevice(), {.key = "earlier", .verb = "Post", .uri = "/game/start", .json = "{}"});
    player.Tap("StartButton");
    WaitForScene(SceneName::Game);
    player.WaitUntil([] { return !ZorvPrefs::GetString(PrefKey::SavedGameData).empty(); });
    const std::vector<DealJournal::OpenDeal> open = DealJournal::Read(Web::AccountOnDevice());
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].key, "earlier");
}

// The answer is lost and the server stays out of reach past the deal's limit, so the game says that the start may
// have gone through. Start tapped again is the same deal: one run, paid once.
TEST_F(GameStart, AStartTappedAgainAfterItMayHaveGoneThroughIsPaidOnce)
{
    BuildSettings::Set("callDeadlineSeconds", 2);
    BuildSettings::Set("dealSettleSeconds", 3);
    EnterLobby();
    const int hearts = ServerAccount().heart;
    {
        ScriptedPeer peer;
        peer.LoseAnswer("/game/start");
        for (int i = 0; i < 20; ++i)
            peer.Disconnect("/game/start");
        player.Tap("StartButton");
        player.WaitUntil([] { return !Message().empty(); }, 10, "the start's failure");
        EXPECT_EQ(Message(), L("DealMayHaveGoneThrough"));
    }
    player.Tap("Popup/Ok");
    RunFor(1);
    player.Tap("StartButton");
    WaitForScene(SceneName::Game);
    EXPECT_EQ(ServerAccount().heart, hearts - 5);
    EXPECT_EQ(manager().data.heart, hearts - 5);
}

TEST_F(GameStart, ASavedRunResumesForFreeAfterARestart)
{
    StartARunAndRestart();
    EXPECT_EQ(Message(), L("RestartOldGame"));
    CheckScreen("resume");
    const int hearts = manager().data.heart;
    ScriptedPeer peer;

    player.Tap("Popup/Yes");
    EXPECT_TRUE(manager().loadSavedGame);
    player.Back();
    WaitForScene(SceneName::Game);
    EXPECT_NE(ZorvPrefs::GetString(PrefKey::SavedGameData), "");
    EXPECT_TRUE(peer.RequestsFor("/game/start").empty());
    EXPECT_EQ(manager().data.heart, hearts);
    ExpectInStepWithServer();
}

TEST_F(GameStart, TheBackKeyDeclinesASavedRun)
{
    StartARunAndRestart();
    player.Back();
    RunFor(1);
    EXPECT_EQ(Scene::name(), SceneName::Lobby);
    EXPECT_EQ(ZorvPrefs::GetString(PrefKey::SavedGameData), "");
}

} // namespace
} // namespace ox
