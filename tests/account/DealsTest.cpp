#include "account/StandInScene.h"
#include "account/net/RestAPI.h"
#include "account/net/Web.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/Time.h"
#include "engine/platform/BuildSettings.h"
#include "support/game/ScriptedPeer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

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

/// A start, struck off as the run's first save does.
Task<ResponseModel> StartAndSave(Owner)
{
    const ResponseModel answer = co_await AsEnvelope(Owner::Process(), RestAPI::GameStart({.theme = 1}));
    RestAPI::CloseRunStart(answer.dealKey);
    co_return answer;
}

// The server carries each deal out and its answer is lost on the way back, once or twice: the game sends it again
// under the same key, is answered from the server's record, and learns that it was done. Once, however often it went.
TEST_F(Deals, ADealWhoseAnswerIsLostIsSentAgainUnderItsKeyAndDoneOnce)
{
    const LostDeal deals[] = {
        {"/game/start", [] { return StartAndSave(Owner::Process()); },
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

// The server carries the deal out and its answer is lost; then, for a while, no server can be reached. A sending that
// found no server says nothing of the first: the deal is sent again once the server is back, and when it never comes
// back within the deal's limit the game says that the deal may have gone through and reads back what it holds.
TEST_F(Deals, ADealThatFindsNoServerAfterALostAnswerMayStillHaveGoneThrough)
{
    const int cash = ServerAccount().cash;
    peer.LoseAnswer("/game/revive");
    peer.Disconnect("/game/revive");
    peer.Disconnect("/game/revive");
    const GameResponseModel back = Await(RestAPI::GameRevive());
    EXPECT_TRUE(back.isSuccess()) << back.code;
    EXPECT_EQ(ServerAccount().cash, cash - 5);
    EXPECT_EQ(back.playerCash, cash - 5);

    BuildSettings::Set("callDeadlineSeconds", 2);
    BuildSettings::Set("dealSettleSeconds", 3);
    peer.LoseAnswer("/game/revive");
    for (int i = 0; i < 20; ++i)
        peer.Disconnect("/game/revive");
    const GameResponseModel gone = Await(RestAPI::GameRevive());
    EXPECT_TRUE(gone.mayHaveGoneThrough);
    EXPECT_EQ(gone.failureText(L("ResultDoubleFailed")), L("DealMayHaveGoneThrough"));
    RunFor(1);
    EXPECT_EQ(ServerAccount().cash, cash - 10);
    EXPECT_EQ(manager().data.cash, ServerAccount().cash);
}

// Each deal is on disk, with its key and request, by the time its request leaves: a kill at any moment after leaves it
// to be sent again. Read from the file itself, as a relaunch would.
TEST_F(Deals, ADealIsOnDiskBeforeItsRequestLeaves)
{
    const std::string file = dataDir() + "/preferences.json";
    std::vector<std::string> missing;
    peer.WhenHeard([&](const HttpRequest& request) {
        const std::string key = DealKey(request);
        if (key.empty() || PathOf(request) == "/auth/login")
            return;
        std::ifstream in(file);
        const std::string onDisk{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (onDisk.find(key) == std::string::npos || onDisk.find(std::string(PathOf(request))) == std::string::npos)
            missing.push_back(std::string(PathOf(request)));
    });
    EXPECT_TRUE(Await(RestAPI::BuyBuildingPoint()).isSuccess());
    EXPECT_TRUE(Await(RestAPI::GameRevive("a run")).isSuccess());
    EXPECT_TRUE(Await(RestAPI::GameStart({.theme = 1})).isSuccess());
    EXPECT_THAT(missing, testing::IsEmpty());
}

// A point buy may have gone through; the account changes; the player buys again. The repeat goes under the first
// one's key and is answered from the server's record, with the totals of then: it is told as the earlier deal gone
// through, and the game holds what the server holds now. A server that does not mark its replays is taken to replay.
TEST_F(Deals, ARepeatAnsweredFromTheRecordIsNotAppliedAsNew)
{
    BuildSettings::Set("callDeadlineSeconds", 2);
    BuildSettings::Set("dealSettleSeconds", 3);
    for (const bool marks : {true, false})
    {
        SCOPED_TRACE(marks ? "a server that marks replays" : "one that does not");
        if (!marks)
            peer.HideReplayMarks();
        const int points = ServerAccount().buildingPoint;
        peer.LoseAnswer("/player/building/point");
        for (int i = 0; i < 20; ++i)
            peer.Disconnect("/player/building/point");
        ASSERT_TRUE(Await(RestAPI::BuyBuildingPoint()).mayHaveGoneThrough);
        peer.ForgetScripts();
        RunFor(1);
        EditAccount([](server::Account& account) { account.gold += 777; });

        const BuildingResponseModel again = Await(RestAPI::BuyBuildingPoint());
        EXPECT_EQ(again.code, ResponseCode::DoneBefore);
        EXPECT_EQ(again.failureText(L("BuyPoint")), L("OpenDealDone"));
        RunFor(1);
        EXPECT_EQ(ServerAccount().buildingPoint, points + 1);
        EXPECT_EQ(manager().data.gold, ServerAccount().gold);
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

    // A request that found no server was not carried out, and says so. (The same revive again would be the first.)
    peer.Disconnect("/game/revive");
    const GameResponseModel refused = Await(RestAPI::GameRevive("another run"));
    EXPECT_FALSE(refused.mayHaveGoneThrough);
    EXPECT_EQ(refused.failureText(L("ResultDoubleFailed")), ResponseModel{}.failureText(L("ResultDoubleFailed")));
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

std::string HeaderOf(const HttpRequest& request, std::string_view name)
{
    const auto found = std::ranges::find(request.headers, name, &std::pair<std::string, std::string>::first);
    return found == request.headers.end() ? "" : found->second;
}

// A gateway passes the revive on, then gives up on the server's answer and writes one of its own. Its status says that
// nothing is known: to a server that keeps keys the deal goes again and is answered from the record; to one that does
// not, the player is told that it may have gone through and the totals are read back.
TEST_F(Deals, AGatewaysOwnAnswerLeavesTheOutcomeUnknown)
{
    struct Gateway
    {
        int status;
        const char* text;
    };
    for (const Gateway gateway :
         {Gateway{504, R"({"code":504,"msg":"upstream request timeout"})"}, Gateway{502, "<html>Bad gateway</html>"},
          Gateway{503, R"({"error":"unavailable"})"}, Gateway{200, R"({"message":"no healthy upstream"})"}})
        for (const bool keys : {true, false})
        {
            SCOPED_TRACE(std::to_string(gateway.status) + (keys ? " with keys" : " without keys"));
            if (!keys)
                HideDealKeys();
            bool passedOn = false;
            Http::Intercept({.beforeSend = [&](HttpExchange& exchange) {
                if (passedOn || PathOf(exchange.request) != "/game/revive")
                    return;
                passedOn = true;
                localServer.Answer({.method = "POST",
                                    .path = "/game/revive",
                                    .accessToken = HeaderOf(exchange.request, "accessToken"),
                                    .dealKey = keys ? HeaderOf(exchange.request, "Idempotency-Key") : ""});
                exchange.response = HttpResponse{.status = gateway.status, .text = gateway.text};
            }});
            const int cash = ServerAccount().cash;
            const GameResponseModel answer = Await(RestAPI::GameRevive());
            Http::Intercept({});
            RunFor(1);
            EXPECT_EQ(ServerAccount().cash, cash - 5);
            EXPECT_EQ(answer.isSuccess(), keys) << answer.code << " " << answer.msg;
            EXPECT_EQ(answer.mayHaveGoneThrough, !keys);
            if (keys)
                EXPECT_EQ(answer.playerCash, cash - 5);
            else
            {
                EXPECT_EQ(answer.failureText(L("ResultDoubleFailed")), L("DealMayHaveGoneThrough"));
                EXPECT_EQ(manager().data.cash, cash - 5);
            }
            Web::SetEndPoint(Session::Get().host, false);
            Await(RestAPI::Login(RestAPI::accessToken().value()));
            EditAccount([](server::Account& account) { account.cash = 20; });
        }
}

// While the heart recovery's answers are lost, a deal of the player's waits for no sendings of it: the recovery is
// polled, and is not sent again by itself.
TEST_F(Deals, ADealWaitsForNoResendingOfTheHeartRecovery)
{
    // The stored run report goes as it was stored, whatever fields it holds.
    const std::string stored = R"({"gameId":"gone","theme":1,"novelty":1})";
    const std::pair<const char*, std::function<Task<ResponseModel>()>> unasked[] = {
        {"/player/heart/recover", [] { return AsEnvelope(Owner::Process(), RestAPI::RecoverHeart()); }},
        {"/game/complete",
         [&] { return AsEnvelope(Owner::Process(), RestAPI::SendStoredReport(stored, RestAPI::NewDealKey())); }},
    };
    for (const auto& [path, send] : unasked)
    {
        SCOPED_TRACE(path);
        for (int i = 0; i < 40; ++i)
            peer.LoseAnswer(path);
        const Task<ResponseModel> resend = send();
        RunFor(0.1f);
        const double sent = Time::realTime();
        const BuildingResponseModel point = Await(RestAPI::BuyBuildingPoint());
        EXPECT_TRUE(point.isSuccess());
        EXPECT_LT(Time::realTime() - sent, 2.0);
        EXPECT_TRUE(resend.IsDone());
        ASSERT_EQ(peer.RequestsFor(path).size(), 1u);
        if (std::string_view(path) == "/game/complete")
            EXPECT_EQ(peer.RequestsFor(path)[0].body, stored);
        peer.ForgetScripts();
        RunFor(2);
        EXPECT_EQ(manager().data.heart, ServerAccount().heart);
    }
}

// The player signs out while a lost deal is being sent again, which stops it. It stays written down with the account
// that made it: another account's sign-in does not send it, and at the account's own next sign-in it goes again under
// its key and is found done, once.
TEST_F(Deals, ADealLeftOpenByASignOutIsSettledAtThatAccountsNextSignIn)
{
    BuildSettings::Set("callDeadlineSeconds", 2);
    const int points = ServerAccount().buildingPoint;
    peer.LoseAnswer("/player/building/point");
    for (int i = 0; i < 20; ++i)
        peer.Disconnect("/player/building/point");
    const Task<BuildingResponseModel> point = RestAPI::BuyBuildingPoint();
    RunFor(1);
    RestAPI::ClearAccessToken();
    RunFor(5);
    ASSERT_EQ(localServer.ReadAccount("tester").buildingPoint, points + 1);
    ASSERT_EQ(DealJournal::Read("tester").size(), 1u);

    LogIn({.id = "second", .name = "Second"});
    EXPECT_TRUE(Await(RestAPI::SendOpenDealsAgain()).empty());

    ScriptedPeer again;
    ZorvPrefs::keyPrefix() = "tester";
    const AuthResponseModel auth = Await(RestAPI::Auth("tester"));
    ASSERT_TRUE(auth.isSuccess());
    RestAPI::SetAccessToken(auth.accessToken);
    const std::vector<RestAPI::SettledDeal> settled = Await(RestAPI::SendOpenDealsAgain());
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_EQ(settled[0].outcome, RestAPI::SettledDeal::Outcome::Done);
    EXPECT_EQ(settled[0].deal.uri, "/player/building/point");
    EXPECT_EQ(localServer.ReadAccount("tester").buildingPoint, points + 1);
    EXPECT_EQ(again.RequestsFor("/player/building/point").size(), 1u);
    // It stays written down until the lobby has applied it, so that a kill in between loses nothing.
    EXPECT_EQ(DealJournal::Read("tester").size(), 1u);
    RestAPI::CloseSettledDeal(settled[0]);
    EXPECT_TRUE(DealJournal::Read("tester").empty());
}

// While a revive's outcome is unknown, the same revive goes under its key; one for another run is another deal.
TEST_F(Deals, ARepeatWhileTheOutcomeIsUnknownIsTheSameDealOnlyForTheSameThing)
{
    HideDealKeys();
    peer.LoseAnswer("/game/revive");
    EXPECT_TRUE(Await(RestAPI::GameRevive("run-a")).mayHaveGoneThrough);
    Await(RestAPI::GameRevive("run-a"));
    Await(RestAPI::GameRevive("run-b"));
    const std::vector<HttpRequest> sent = peer.RequestsFor("/game/revive");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(KeyOf(sent[1]), KeyOf(sent[0]));
    EXPECT_NE(KeyOf(sent[2]), KeyOf(sent[0]));
}

// Once an account is deleted its sign-in id finds none, and a new one may be registered under it: the deletion is
// never written down, to go again for that one.
TEST_F(Deals, AnAccountsDeletionIsNotKeptToGoAgain)
{
    HideDealKeys();
    // The deletion's answer is lost, and so is that of the read of the player that follows it.
    peer.LoseAnswer("/player");
    peer.LoseAnswer("/player");
    EXPECT_TRUE(Await(RestAPI::LeftAccount()).mayHaveGoneThrough);
    EXPECT_TRUE(DealJournal::Read("tester").empty());
}

// A deal older than the server's keys could be carried out again: it is not sent, and is told as unknown.
TEST_F(Deals, AnOpenDealOlderThanTheServersKeysIsNotSentAgain)
{
    DealJournal::Open("tester", {.key = "old", .verb = "Post", .uri = "/player/building/point"});
    AdvanceClock(TimeSpan::FromHours(25));
    const std::vector<RestAPI::SettledDeal> settled = Await(RestAPI::SendOpenDealsAgain());
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_EQ(settled[0].outcome, RestAPI::SettledDeal::Outcome::Unknown);
    EXPECT_TRUE(peer.RequestsFor("/player/building/point").empty());
    EXPECT_TRUE(DealJournal::Read("tester").empty());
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
