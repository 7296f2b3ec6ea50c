#include "account/StandInScene.h"
#include "account/net/RestAPI.h"
#include "account/net/Web.h"
#include "account/player/ZorvPrefs.h"
#include "engine/platform/BuildSettings.h"
#include "support/game/ScriptedPeer.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

class Deals : public GameFixture
{
protected:
    Deals()
    {
        LogIn({.edit = [](server::Account& account) {
            account.level = 6;
            account.gold = 5000;
            account.cash = 20;
        }});
    }

    /// As a server that carries a deal out as often as it comes would have it seen.
    void HideDealKeys()
    {
        peer.HideDealKeys();
        Web::SetEndPoint(Session::Get().host, false);
    }

    static std::string KeyOf(const HttpRequest& request) { return DealKey(request); }

    ScriptedPeer peer;
    Ref<StandInScene> lobby = &StandInScene::Open(*this, ISceneController::Kind::Lobby);
};

struct LostDeal
{
    const char* path;
    std::function<Task<ResponseModel>()> send;
    std::function<int(const server::Account&)> count;
    int change;
};

template <class T>
Task<ResponseModel> AsEnvelope(Owner, Task<T> call)
{
    co_return static_cast<ResponseModel>(co_await call);
}

// The server carries each deal out and its answer is lost on the way back, once or twice: the game sends it again
// under the same key, is answered from the server's record, and learns that it was done. Once, however often it went.
TEST_F(Deals, ADealWhoseAnswerIsLostIsSentAgainUnderItsKeyAndDoneOnce)
{
    const LostDeal deals[] = {
        {"/game/start", [] { return AsEnvelope(Owner::Process(), RestAPI::GameStart({.theme = 1})); },
         [](const server::Account& account) { return account.heart; }, -5},
        {"/game/revive", [] { return AsEnvelope(Owner::Process(), RestAPI::GameRevive()); },
         [](const server::Account& account) { return account.cash; }, -5},
        {"/player/building/point", [] { return AsEnvelope(Owner::Process(), RestAPI::BuyBuildingPoint()); },
         [](const server::Account& account) { return account.buildingPoint; }, 1},
    };
    for (const int losses : {1, 2})
        for (const LostDeal& deal : deals)
        {
            SCOPED_TRACE(std::string(deal.path) + ", answers lost: " + std::to_string(losses));
            const int before = deal.count(ServerAccount());
            const std::size_t sentBefore = peer.RequestsFor(deal.path).size();
            for (int i = 0; i < losses; ++i)
                peer.LoseAnswer(deal.path);
            const ResponseModel answer = Await(deal.send());
            EXPECT_TRUE(answer.isSuccess()) << answer.code;
            EXPECT_EQ(deal.count(ServerAccount()), before + deal.change);
            const std::vector<HttpRequest> sent = peer.RequestsFor(deal.path);
            ASSERT_EQ(sent.size(), sentBefore + losses + 1);
            for (std::size_t i = sentBefore + 1; i < sent.size(); ++i)
                EXPECT_EQ(KeyOf(sent[i]), KeyOf(sent[sentBefore]));
        }
}

// The request is held on its way, and reaches the server only after the game has given up on it: the game asks again
// under the same key, and whichever of the two the server has first, it carries the deal out once.
TEST_F(Deals, ARequestThatReachesTheServerAfterItsDeadlineIsNotDoneTwice)
{
    BuildSettings::Set("callDeadlineSeconds", 2);
    std::optional<HttpRequest> held;
    Http::Intercept({.beforeSend = [&](HttpExchange& exchange) {
        if (held || PathOf(exchange.request) != "/game/revive")
            return;
        held = exchange.request;
        exchange.response = HttpResponse{.error = Http::TookTooLong};
        exchange.delaySeconds = 2;
    }});
    const int cash = ServerAccount().cash;
    const Task<GameResponseModel> revive = RestAPI::GameRevive();
    RunFor(4);
    ASSERT_TRUE(held);
    const auto header = [&](const char* name) {
        const auto found = std::ranges::find(held->headers, name, &std::pair<std::string, std::string>::first);
        return found == held->headers.end() ? "" : found->second;
    };
    const std::string late = localServer.Answer({.method = "POST",
                                                 .path = "/game/revive",
                                                 .accessToken = header("accessToken"),
                                                 .dealKey = header("Idempotency-Key")});
    Http::Intercept({});

    ASSERT_TRUE(revive.IsDone());
    EXPECT_TRUE(revive.result().isSuccess());
    EXPECT_EQ(FromJson<GameResponseModel>(late).value().playerCash, cash - 5);
    EXPECT_EQ(ServerAccount().cash, cash - 5);
}

// A server that does not give keys back may carry a deal out twice, so the game never sends one again by itself: it
// reads back what the deal could have changed, and says that it may have gone through.
TEST_F(Deals, AServerWithoutKeysIsSentADealOnceAndToldMayHaveGoneThrough)
{
    HideDealKeys();
    peer.LoseAnswer("/game/revive");
    const GameResponseModel answer = Await(RestAPI::GameRevive());
    EXPECT_TRUE(answer.mayHaveGoneThrough);
    EXPECT_EQ(answer.failureText(L("ResultDoubleFailed")), L("DealMayHaveGoneThrough"));
    EXPECT_EQ(peer.RequestsFor("/game/revive").size(), 1u);
    RunFor(1);
    EXPECT_EQ(manager().data.cash, ServerAccount().cash);

    // A request that found no server was not carried out, and says so.
    peer.Disconnect("/game/revive");
    const GameResponseModel refused = Await(RestAPI::GameRevive());
    EXPECT_FALSE(refused.mayHaveGoneThrough);
    EXPECT_EQ(refused.failureText(L("ResultDoubleFailed")), ResponseModel{}.failureText(L("ResultDoubleFailed")));
}

// A sending that finds no server, after one that may have reached it, tells nothing of the first: the deal goes again
// until it is answered, and one that never is may have gone through.
TEST_F(Deals, ASendingThatFindsNoServerAfterALostAnswerIsNoFailure)
{
    const int cash = ServerAccount().cash;
    peer.LoseAnswer("/game/revive");
    peer.Disconnect("/game/revive");
    const GameResponseModel revived = Await(RestAPI::GameRevive());
    EXPECT_TRUE(revived.isSuccess()) << revived.code;
    EXPECT_EQ(ServerAccount().cash, cash - 5);
    EXPECT_EQ(peer.RequestsFor("/game/revive").size(), 3u);

    BuildSettings::Set("dealSettleSeconds", 2);
    peer.LoseAnswer("/game/revive");
    for (int i = 0; i < 10; ++i)
        peer.Disconnect("/game/revive");
    const GameResponseModel unknown = Await(RestAPI::GameRevive(), 30);
    EXPECT_TRUE(unknown.mayHaveGoneThrough);
    EXPECT_EQ(ServerAccount().cash, cash - 10);
    RunFor(1);
    EXPECT_EQ(manager().data.cash, ServerAccount().cash);
}

// The read that follows a lost answer is lost too: it is asked again until the game holds what the server holds.
TEST_F(Deals, AFreshReadThatIsLostIsAskedAgain)
{
    HideDealKeys();
    const std::size_t readsBefore = peer.RequestsFor("/player").size();
    peer.LoseAnswer("/player/building/point");
    peer.LoseAnswer("/player");
    peer.Disconnect("/player");
    Await(RestAPI::BuyBuildingPoint());
    RunFor(5);
    EXPECT_EQ(peer.RequestsFor("/player").size(), readsBefore + 3);
    EXPECT_EQ(manager().data.gold, ServerAccount().gold);
    EXPECT_EQ(manager().data.buildingPoint, ServerAccount().buildingPoint);
}

// A read sent while a deal is on its way may already hold it, and the deal's answer then adds what it gave: the read
// waits for the deal, and is asked again.
TEST_F(Deals, AReadSentWhileADealIsOnItsWayIsNotAppliedBeforeIt)
{
    const std::size_t readsBefore = peer.RequestsFor("/player").size();
    peer.Delay("/player/building/point", 1);
    const Task<BuildingResponseModel> deal = RestAPI::BuyBuildingPoint();
    RunFor(0.2f);
    const Task<PlayerDataResponseModel> read = RestAPI::GetPlayerInfo();
    RunFor(0.5f);
    EXPECT_FALSE(read.IsDone()) << "its answer came before the deal's";
    Await(read);
    ASSERT_TRUE(deal.IsDone());
    EXPECT_EQ(read.result().gold, ServerAccount().gold);
    EXPECT_EQ(peer.RequestsFor("/player").size(), readsBefore + 2);

    // A deal that is sent again for longer than a call takes holds the read past its deadline; it still gets its
    // answer.
    BuildSettings::Set("callDeadlineSeconds", 1);
    peer.Delay("/player/building/point", 5);
    peer.Delay("/player/building/point", 5);
    const Task<BuildingResponseModel> slowDeal = RestAPI::BuyBuildingPoint();
    RunFor(0.2f);
    const PlayerDataResponseModel late = Await(RestAPI::GetPlayerInfo());
    ASSERT_TRUE(slowDeal.IsDone());
    EXPECT_TRUE(slowDeal.result().isSuccess());
    EXPECT_TRUE(late.isSuccess());
    EXPECT_EQ(late.gold, ServerAccount().gold);
}

// The player signs out while a paid revive is on its way, and another signs in; the answer comes late. Nothing of it
// lands on the second player, and the first is told at their next sign-in.
TEST_F(Deals, ADealAnsweredAfterItsPlayerLeftIsToldAtTheirNextSignIn)
{
    peer.Delay("/game/revive", 8);
    const int cash = ServerAccount().cash;
    const Task<GameResponseModel> revive = RestAPI::GameRevive();
    RunFor(0.5f);
    RestAPI::ClearAccessToken();
    LogIn({.id = "second", .name = "Second"});
    const int secondCash = manager().data.cash;
    RunFor(10);

    EXPECT_FALSE(revive.IsDone());
    EXPECT_EQ(manager().data.cash, secondCash);
    EXPECT_EQ(RestAPI::TakeDealsDoneAfterLeaving(), 0);
    ZorvPrefs::keyPrefix() = "tester";
    EXPECT_EQ(localServer.ReadAccount("tester").cash, cash - 5);
    EXPECT_EQ(RestAPI::TakeDealsDoneAfterLeaving(), 1);
    EXPECT_EQ(RestAPI::TakeDealsDoneAfterLeaving(), 0);
}

} // namespace
} // namespace ox
