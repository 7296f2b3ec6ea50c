#include "account/StandInScene.h"
#include "account/net/RestAPI.h"
#include "account/net/Web.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/scene/Scene.h"
#include "support/TricklingServer.h"
#include "support/game/ScriptedPeer.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Pair;

/// The gems of each answer that was taken, in the order of taking, and of the deals among them.
struct GemsTaken
{
    std::vector<int> all;
    std::vector<int> afterDeals;
    /// Reads whose gems are more than a deal taken before them left: their older totals undid it.
    int readsBehindADeal = 0;

    void Take(const PlayerDataResponseModel& read)
    {
        // Only the latest deal is compared: after deals that left 900 and then 800, a read of 850
        // counts as behind and one of 800 does not. The emptiness test has to come first, as
        // back() needs an element.
        readsBehindADeal += !afterDeals.empty() && read.cash > afterDeals.back();
        all.push_back(read.cash);
    }
    void Take(const BuyResponseModel& deal)
    {
        // A deal goes into both lists, so the last entry of all is the newest total whichever kind
        // of call brought it.
        afterDeals.push_back(deal.playerCash);
        all.push_back(deal.playerCash);
    }
};

/// Takes a successful answer once it is handed over, as a screen would.
template <class Answer>
Task<> Take(Owner, Task<Answer> call, std::shared_ptr<GemsTaken> taken)
{
    // The shared pointer is a parameter by value, so the coroutine keeps the tallies alive while
    // it waits here.
    const Answer answer = co_await call;
    if (answer.isSuccess())
        taken->Take(answer);
}

// A base is complete before the members of a derived class are made. The login therefore happens
// before TransportTest's peer exists, and the peer's counts start without it.
class LoggedInTest : public GameFixture
{
protected:
    LoggedInTest() { LogIn(); }
};

class TransportTest : public LoggedInTest
{
protected:
    /// Lets the peer refuse one request with that code.
    void GetRefused(int code, const std::string& msg = "")
    {
        peer.Refuse("/shop", code, msg);
        EXPECT_EQ(Await(RestAPI::GetShop()).code, code);
    }

    ScriptedPeer peer;
    Ref<StandInScene> lobby = &StandInScene::Open(*this, ISceneController::Kind::Lobby);
};

TEST_F(TransportTest, RequestsAreSpelledAsTheServerExpects)
{
    // Returns a copy of the newest recorded request, so an earlier result stays valid while more
    // are recorded. It is the right one only while no other call is under way.
    const auto sent = [&](auto request) {
        Await(request);
        return peer.requests().back();
    };
    const std::string version = Application::version();

    const HttpRequest removal = sent(RestAPI::RemoveFromDeck({.presetIdx = 1, .idx = 2}));
    EXPECT_EQ(removal.method, "DELETE");
    // Fields that the caller left unset are sent too, here as unitId 0 and a deck of six zeros.
    EXPECT_EQ(removal.body, R"({"presetIdx":1,"idx":2,"unitId":0,"deck":[0,0,0,0,0,0]})");
    EXPECT_THAT(removal.headers, ElementsAre(Pair("Content-Type", "application/json"), Pair("version", version),
                                             Pair("accessToken", *RestAPI::accessToken()),
                                             Pair("Idempotency-Key", MatchesRegex("[0-9a-f]{32}"))));
    EXPECT_NE(DealKey(sent(RestAPI::GameRevive())), DealKey(removal)) << "each deal has a key of its own";

    // Reserved and non-ASCII characters are escaped byte by byte: & becomes %26, the space %20,
    // and é its two UTF-8 bytes, %C3%A9. The sign-in carries no access token even though one is
    // held.
    const HttpRequest auth = sent(RestAPI::Auth("a&b é"));
    EXPECT_THAT(auth.url, EndsWith("/auth?id=a%26b%20%C3%A9&version=" + version));
    EXPECT_THAT(auth.headers, ElementsAre(Pair("version", version)));
    // A bool is spelled with a capital letter, and in the next request a list repeats its key for
    // each element instead of joining them.
    EXPECT_THAT(sent(RestAPI::GetRanking(-1, false)).url, EndsWith("/game/ranking?theme=-1&useCache=False"));
    EXPECT_THAT(sent(RestAPI::CheckMission({"A", "B"})).url, EndsWith("/mission/check?condTypes=A&condTypes=B"));
    EXPECT_THAT(sent(RestAPI::GameRevive()).body, IsEmpty());
}

TEST_F(TransportTest, OnlyTheCodeOfAWhollyReadableAnswerCounts)
{
    // The last three cases hold a valid code and then go wrong: a missing closing brace, a 7 for
    // dailyItems, and a number above the 32-bit limit of 2147483647. What was readable before the
    // fault must not survive, so code and box1Key are both expected at their defaults.
    for (const char* garbage : {"", "<html>", "[200]", "null", R"({"code":200,"box1Key":1)",
                                R"({"code":200,"box1Key":1,"dailyItems":7})", R"({"code":200,"box2Key":99999999999})"})
    {
        peer.Answer("/shop", garbage);
        const ShopResponseModel answer = Await(RestAPI::GetShop());
        EXPECT_EQ(answer.code, ResponseCode::None) << garbage;
        EXPECT_EQ(answer.box1Key, 0) << garbage;
        EXPECT_FALSE(answer.isNetworkError()) << garbage;
    }
    // The body's own code decides, whatever the 500 beside it says, and the additional field does
    // no harm.
    peer.Answer("/shop", R"({"code":200,"novelty":true})", 500);
    EXPECT_TRUE(Await(RestAPI::GetShop()).isSuccess());
    // For a sign-in, code 200 is not enough: this answer brings no token.
    peer.Answer("/auth", R"({"code":200})");
    EXPECT_FALSE(Await(RestAPI::Auth("tester")).isSuccess());
    peer.Disconnect("/shop");
    EXPECT_TRUE(Await(RestAPI::GetShop()).isNetworkError());
    EXPECT_THAT(lobby->message(), IsEmpty());
}

TEST_F(TransportTest, AFailureReadsAsItsMessageAndNeverAsAKeyOrNothing)
{
    EXPECT_EQ(ResponseModel{.msg = "PleaseUpdate"}.failureText(), L("PleaseUpdate"));
    EXPECT_EQ(ResponseModel{}.failureText(), L("CanNotConnectServer"));
    // A msg without an entry falls back to the same text as an empty one, while a readable
    // sentence is shown as it is, its tag taken literally.
    EXPECT_EQ(ResponseModel{.msg = "Unheard_Of"}.failureText(), L("CanNotConnectServer"));
    EXPECT_EQ(ResponseModel{.msg = "Come <b>later"}.failureText(), Text::Literal("Come <b>later"));
}

TEST_F(TransportTest, PlainHttpLeavesThisMachineOnlyInDevelopment)
{
    // Three of these contain the loopback address without leading to it: as the start of a longer
    // name, before an @ and in a path. Comparing by prefix or substring would take them for this
    // machine.
    for (const char* host :
         {"game.example", "127.0.0.1.example:80", "127.0.0.1:80@game.example", "game.example/127.0.0.1"})
    {
        Web::SetEndPoint(host, false);
        EXPECT_TRUE(Await(RestAPI::GetShop()).isNetworkError()) << host;
    }
    EXPECT_THAT(peer.requests(), IsEmpty());

    for (const bool secure : {true, false})
    {
        // The first pass is secure with development mode off, the second plain with it on. Both
        // have to reach the peer, which GetRefused proves by getting its code back.
        SetDevelopmentMode(!secure);
        Web::SetEndPoint("game.example", secure);
        GetRefused(ResponseCode::Refused);
    }
}

TEST_F(TransportTest, CallsThatChangeThePlayerGoOneAtATimeInTheirOrderAndReadsGoBeside)
{
    EditAccount([](server::Account& account) {
        account.level = 6;
        // Five points and the one bought make the six that the save spends, which leaves 0. Were
        // the save to overtake the purchase, it would be one point short.
        account.buildingPoint = 5;
        account.gold = 500;
    });
    constexpr const char* PointPath = "/player/building/point";
    constexpr const char* SavePath = "/player/building/save";
    // The save spends the point that is bought first.
    const BuildingRequestModel save{.levels = {6, 0, 0, 0, 0, 0}};

    peer.Delay(PointPath, 2);
    // Shorter than the purchase's delay, so the save would finish first if the two were sent side
    // by side.
    peer.Delay(SavePath, 0.5f);
    const Task<BuildingResponseModel> pointBought = RestAPI::BuyBuildingPoint();
    const Task<BuildingResponseModel> saved = RestAPI::SaveBuilding(save);
    const std::size_t shopsBefore = peer.RequestsFor("/shop").size();
    const Task<ShopResponseModel> shop = RestAPI::GetShop();
    // Stops halfway through the purchase's 2 s: the read has gone out by now, while the save must
    // still be waiting.
    RunFor(1);
    EXPECT_EQ(peer.RequestsFor("/shop").size(), shopsBefore + 1);
    EXPECT_TRUE(peer.RequestsFor(SavePath).empty());
    // Its answer may or may not hold the deals on their way, so it is asked again once they are done.
    EXPECT_FALSE(shop.IsDone());
    EXPECT_TRUE(Await(shop).isSuccess());
    EXPECT_EQ(peer.RequestsFor("/shop").size(), shopsBefore + 2);

    const BuildingResponseModel last = Await(saved);
    ASSERT_TRUE(pointBought.IsDone());
    EXPECT_TRUE(pointBought.result().isSuccess());
    EXPECT_TRUE(last.isSuccess());
    EXPECT_EQ(last.buildingLevels, ServerAccount().buildingLevels);
    EXPECT_EQ(last.remainPoint, 0);

    // A deal that fails must still let the next one go. The lost call is read without being
    // awaited, because the reset behind it can only finish after it.
    peer.Disconnect(PointPath);
    const Task<BuildingResponseModel> lost = RestAPI::BuyBuildingPoint();
    EXPECT_TRUE(Await(RestAPI::ResetBuildingPoint()).isSuccess());
    EXPECT_TRUE(lost.result().isNetworkError());
}

TEST_F(TransportTest, AReadWhoseAnswerComesAfterADealsIsAskedAgain)
{
    EditAccount([](server::Account& account) {
        account.level = 6;
        account.gold = 500;
    });
    const std::size_t asked = peer.RequestsFor("/player").size();
    peer.Delay("/player", 1);
    const Task<PlayerDataResponseModel> read = RestAPI::GetPlayerInfo();
    EXPECT_TRUE(Await(RestAPI::BuyBuildingPoint()).isSuccess());
    EXPECT_EQ(Await(read).gold, ServerAccount().gold);
    // Two requests: the one that the deal overtook and its repeat.
    EXPECT_EQ(peer.RequestsFor("/player").size(), asked + 2);

    // A read that has its answer before the deal's may hold the deal already, and the deal's answer may add what it
    // gave on top: the read waits for the deal and is asked again.
    peer.Delay("/player/building/point", 1);
    const Task<BuildingResponseModel> deal = RestAPI::BuyBuildingPoint();
    const PlayerDataResponseModel after = Await(RestAPI::GetPlayerInfo());
    EXPECT_TRUE(deal.IsDone());
    EXPECT_EQ(after.gold, ServerAccount().gold);
    EXPECT_EQ(peer.RequestsFor("/player").size(), asked + 4);
    // One sent once the deals are done is asked once.
    EXPECT_TRUE(Await(RestAPI::GetPlayerInfo()).isSuccess());
    EXPECT_EQ(peer.RequestsFor("/player").size(), asked + 5);

    // A token tells nothing of the player.
    peer.Delay("/auth", 1);
    const Task<AuthResponseModel> signIn = RestAPI::Auth("tester");
    EXPECT_TRUE(Await(RestAPI::BuyBuildingPoint()).isSuccess());
    EXPECT_TRUE(Await(signIn).isSuccess());
    EXPECT_EQ(peer.RequestsFor("/auth").size(), 1u);
}

TEST_F(TransportTest, AnExpiredTokenIsRenewedOnceAndTheRequestSentAgain)
{
    const std::string oldToken = *RestAPI::accessToken();
    peer.Refuse("/shop", ResponseCode::ExpiredToken);
    EXPECT_TRUE(Await(RestAPI::GetShop()).isSuccess());
    const std::string newToken = *RestAPI::accessToken();
    EXPECT_NE(newToken, oldToken);
    // A read has no Idempotency-Key, so the access token is its last header.
    EXPECT_EQ(peer.requests().back().headers.back().second, newToken);
    EXPECT_EQ(ZorvPrefs::GetString(PrefKey::AccessToken, "", false), newToken);

    // Together with the refusal inside GetRefused this makes two in a row. The first leads to a
    // renewal, and the second meets the repeated request and goes to the caller instead of
    // starting another. With the renewal above, that makes two sign-ins.
    peer.Refuse("/shop", ResponseCode::ExpiredToken);
    GetRefused(ResponseCode::ExpiredToken);
    EXPECT_EQ(peer.RequestsFor("/auth").size(), 2);
}

TEST_F(TransportTest, AFailedRenewalIsNotRenewedAndChangesNothing)
{
    const auto token = RestAPI::accessToken();
    // The renewal is refused with the very code that triggers renewals, so treating it like other
    // calls would loop. Two requests are expected: the read and one sign-in, with no repeat of the
    // read.
    peer.Refuse("/auth", ResponseCode::ExpiredToken);
    GetRefused(ResponseCode::ExpiredToken);
    EXPECT_EQ(peer.requests().size(), 2);
    EXPECT_EQ(RestAPI::accessToken(), token);
    EXPECT_THAT(lobby->message(), IsEmpty());
}

TEST_F(TransportTest, ARenewalDoesNotUndoALogout)
{
    // The read goes at once; the second deal waits behind the first until after the logout.
    peer.Delay("/player/building/point", 1);
    const Task<BuildingResponseModel> ahead = RestAPI::BuyBuildingPoint();
    peer.Refuse("/shop", ResponseCode::ExpiredToken);
    const auto read = RestAPI::GetShop();
    peer.Refuse("/player/building/save", ResponseCode::ExpiredToken);
    const Task<BuildingResponseModel> waiting = RestAPI::SaveBuilding({});
    RestAPI::ClearAccessToken();
    // Outlasts the first deal's delay of 1 s, so an answer that could renew the token or release
    // the waiting deal has had its time.
    RunFor(2);

    // The calls of the player who left end with nobody to hear them, and the one that waited is never sent.
    EXPECT_FALSE(ahead.IsDone() || read.IsDone() || waiting.IsDone());
    EXPECT_FALSE(RestAPI::accessToken());
    EXPECT_FALSE(ZorvPrefs::HasKey(PrefKey::AccessToken, false));
    EXPECT_THAT(peer.RequestsFor("/auth"), IsEmpty());
    EXPECT_THAT(peer.RequestsFor("/player/building/save"), IsEmpty());
}

TEST_F(TransportTest, AReadOfAPlayerWhoLoggedOutIsNeitherAskedAgainNorAppliedToTheNext)
{
    peer.Delay("/mission", 1);
    manager().LoadMissions();
    // As the settings' logout does. The next player's sign-in changes the state, and so overtakes the read.
    RestAPI::ClearAccessToken();
    // Emptied so that a late answer would show if it were applied for the second player.
    manager().missionModel.reset();
    LogIn({.id = "second", .name = "Second"});
    RunFor(2);

    EXPECT_FALSE(manager().missionModel);
    EXPECT_EQ(peer.RequestsFor("/mission").size(), 1u);
}

TEST_F(TransportTest, ACallThatTricklesEndsByItsDeadlineAndTheNextDealGoesOut)
{
    EditAccount([](server::Account& account) {
        account.level = 6;
        account.gold = 500;
    });
    // The bytes keep coming at shorter intervals than this, so a limit on silence alone would not
    // end the call. Only a limit on its whole duration does.
    BuildSettings::Set("callDeadlineSeconds", 1);
    // Some byte every 0.25 s, for 10 s.
    const TricklingServer trickling;
    const std::string server = Session::Get().host;
    Web::SetEndPoint(trickling.host(), false);
    const Task<BuildingResponseModel> held = RestAPI::BuyBuildingPoint();
    // Put back before the next deal is made. That served() is 1 shows that only the held call went
    // to the slow server.
    Web::SetEndPoint(server, false);
    const Task<BuildingResponseModel> next = RestAPI::BuyBuildingPoint();

    EXPECT_TRUE(Await(next).isSuccess());
    ASSERT_TRUE(held.IsDone());
    EXPECT_TRUE(held.result().isNetworkError());
    EXPECT_EQ(held.result().www->error, Http::TookTooLong);
    EXPECT_EQ(trickling.served(), 1);
    EXPECT_EQ(ServerAccount().buildingPoint, 1);
}

TEST_F(TransportTest, AnAnswerWithTotalsThatTheGameCannotHoldIsRefusedWhole)
{
    // Each text has one negative total. The second also holds a usable gold of 10, yet the answer
    // fails as a whole.
    for (const char* text :
         {R"({"code":200,"gold":-500,"heart":5})", R"({"code":200,"gold":10,"heart":-3})", R"({"code":200,"cash":-1})"})
    {
        peer.Answer("/player", text);
        const PlayerDataResponseModel answer = Await(RestAPI::GetPlayerInfo());
        EXPECT_FALSE(answer.isSuccess()) << text;
        EXPECT_EQ(answer.failureText(), L("UnusableAnswer")) << text;
    }
    EXPECT_TRUE(Await(RestAPI::GetPlayerInfo()).isSuccess());

    // A deal gets another text than a read, because the server may have carried it out before its
    // answer turned out to be unusable.
    peer.Answer("/game/revive", R"({"code":200,"playerCash":-5})");
    EXPECT_EQ(Await(RestAPI::GameRevive()).failureText(), L("DealMayHaveGoneThrough"));
}

TEST_F(TransportTest, UnderLoadNoReadUndoesADealTakenBeforeIt)
{
    EditAccount([](server::Account& account) { account.cash = 100000; });
    // The fixed seed repeats the same run each time. One stream draws the delays as well as the
    // calls, so an added draw shifts everything after it.
    const auto load = std::make_shared<RandomStream>(190406);
    // Every answer comes one to four frames after its request.
    Http::Intercept({.afterAnswer = [load](HttpExchange& exchange) {
        // Range leaves out its upper end, so the draws are 0 to 3 and the delays 0.5 to 3.5
        // frames. The half keeps an answer from falling on the edge between two frames.
        exchange.delaySeconds = (static_cast<float>(load->Range(0, 4)) + 0.5f) * FrameSeconds;
    }});
    // Gold bought with gems: each deal leaves fewer gems than the one before.
    const auto taken = std::make_shared<GemsTaken>();
    Lifetime calls;
    int reads = 0;
    for (int frame = 0; frame < 3000; ++frame)
    {
        if (load->Range(0, 2) == 0)
        {
            // Half of the frames make a call and half of those are reads: about 750 in 3000
            // frames, well above the 600 demanded below.
            if (load->Range(0, 2) == 0)
                ++reads, Take(calls, RestAPI::GetPlayerInfo(), taken);
            else
                Take(calls, RestAPI::BuyShopItem({.itemId = 400}), taken);
        }
        Step();
    }
    // Lets the last calls finish, as the final total is compared with the server's.
    RunFor(2);

    EXPECT_GT(reads, 600);
    EXPECT_TRUE(std::ranges::is_sorted(taken->afterDeals, std::greater<>()));
    EXPECT_EQ(taken->readsBehindADeal, 0) << "of " << reads << " reads";
    EXPECT_EQ(taken->all.back(), ServerAccount().cash);
}

TEST_F(TransportTest, ABusyServerHoldsTheOverlayUpForFiveSeconds)
{
    GetRefused(ResponseCode::Busy);
    // 4.9 s and then 0.2 s more bracket the five seconds from both sides.
    RunFor(4.9f);
    EXPECT_TRUE(lobby->loading);
    RunFor(0.2f);
    EXPECT_FALSE(lobby->loading);
}

TEST_F(TransportTest, ARequiredUpdateLeadsToTheStoreAndQuits)
{
    GetRefused(ResponseCode::UpdateRequired);
    EXPECT_EQ(lobby->message(), L("PleaseUpdate"));
    // Showing the message must not quit yet; that waits for the tap.
    EXPECT_FALSE(Application::quitRequested());
    player.Tap("Ok");
    EXPECT_THAT(Application::openedAddresses(), ElementsAre(BuildSettings::GetString("links.storeWeb")));
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(TransportTest, MaintenanceIsAnnouncedKeptAndQuitsUnlessInDevelopment)
{
    SetDevelopmentMode();
    GetRefused(ResponseCode::Maintenance);
    EXPECT_EQ(lobby->message(), L("CanNotConnectServer"));
    player.Tap("Ok");
    EXPECT_FALSE(Application::quitRequested());

    SetDevelopmentMode(false);
    // The doubled backslash sends a backslash and an n as two characters. The box, and the text
    // kept in the preferences, must have a real line break instead.
    GetRefused(ResponseCode::Maintenance, "Closed.\\nBack soon.");
    EXPECT_EQ(lobby->message(), "Closed.\nBack soon.");
    EXPECT_EQ(ZorvPrefs::GetString(PrefKey::InspectionText, "", false), lobby->message());
    player.Tap("Ok");
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(TransportTest, ABlockedOrSignedOutPlayerIsSentBackToTheLogin)
{
    RestAPI::ClearAccessToken();
    for (const auto& [code, key] : {std::pair(ResponseCode::Blocked, "BlockedAccount"),
                                    std::pair(ResponseCode::UnknownToken, "ServerConnectError")})
    {
        // The previous pass ended in the login scene, so each pass needs a fresh lobby.
        LoadScene(SceneName::Logo);
        lobby = &StandInScene::Open(*this, ISceneController::Kind::Lobby);
        GetRefused(code);
        EXPECT_EQ(lobby->message(), L(key));
        player.Tap("Ok");
        WaitForScene(SceneName::Login, 0.1f);

        // In the login scene the same refusal must not open a box, as the player is already where
        // it would lead.
        GetRefused(code);
        EXPECT_FALSE(manager().GetPopup()->IsActive());
    }
}

TEST_F(TransportTest, AnAdvertReportFailsInSilence)
{
    for (const int code : {333, 401, 403, 409, 503})
    {
        peer.Refuse("/player/ad", code);
        Await(RestAPI::AdLog({}));
        // Checked after each code, so that a failure names the one that broke the silence.
        EXPECT_TRUE(lobby->message().empty() && !lobby->loading) << code;
    }
}

} // namespace
} // namespace ox
