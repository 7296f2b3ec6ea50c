/*
 * Checks the client's REST calls by running them in sequences that depend on one another, from
 * registration to token renewal. Each test starts logged in as Ada, and most calls pass through a
 * helper that waits for the answer and expects success. Later steps use ids, tokens and balances
 * from earlier answers, so the order of calls within a test matters. Account edits and clock jumps
 * set up states that would otherwise take long play.
 */
#include "account/net/RestAPI.h"
#include "support/game/GameFixture.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using namespace testing;
using namespace RestAPI;

/// Every call of the client, over HTTP, against the local server.
class ServerCalls : public GameFixture
{
public:
    /// The id has characters that a query must escape.
    ServerCalls() { LogIn({.id = "a&id=b c+d%20é", .name = "Ada"}); }

    // Reports a failed call with its code and message but still returns the answer, so the test
    // goes on. A fatal ASSERT is not possible here, since it needs a function returning void.
    template <class Answer>
    Answer Succeed(const Task<Answer>& call)
    {
        const Answer answer = Await(call);
        EXPECT_TRUE(answer.isSuccess()) << answer.code << " " << answer.msg;
        return answer;
    }
};

TEST_F(ServerCalls, AnAccountIsRegisteredRenamedMovedAndDeleted)
{
    EXPECT_EQ(Await(Auth("new")).code, ResponseCode::UnknownAccount);
    Succeed(Register({1, "new", "소왕", "雪の城", 2, 1}));
    // Registering does not switch accounts: until this token is set, calls would still act for
    // Ada.
    SetAccessToken(Succeed(Auth("new")).accessToken);
    EXPECT_LT(DateTime::Now() - Succeed(Login(*accessToken())).serverTime_(), TimeSpan::FromSeconds(1));
    EXPECT_EQ(Succeed(GetPlayerInfo()).fortrelName, "雪の城");

    // Ada is the name of the fixture's own account, so it is taken. The player must get an
    // explanation other than the server's raw message.
    const auto taken = Await(ChangeNickname({"Ada", "Keep", 1, 1}));
    EXPECT_THAT(taken.failureText(), Not(AnyOf("", taken.msg)));
    EXPECT_EQ(Succeed(ChangeNickname({"Eve", "Keep", 1, 1})).playerCash, localServer.tuning().startCash);

    // The code has to be fetched while the old token is valid. It then moves the account to the id
    // "phone", where the new name Eve proves that it is the same account.
    const std::string code = Succeed(GetAccountTransferCode()).secretCode;
    ClearAccessToken();
    Succeed(AccountTransfer({1, "phone", code}));
    SetAccessToken(Succeed(Auth("phone")).accessToken);
    EXPECT_EQ(Succeed(GetPlayerInfo()).name, "Eve");

    Succeed(LeftAccount());
    EXPECT_EQ(Await(Auth("phone")).code, ResponseCode::UnknownAccount);
}

TEST_F(ServerCalls, CardsDecksAndBuildings)
{
    EditAccount([](server::Account& account) { account.level = 2, account.cards.push_back({10070, 1, 5}); });
    EXPECT_EQ(Succeed(UpgradeCard({.unitId = 10070})).level, 2);
    EXPECT_EQ(Succeed(GetAllCards()).cards.value().back().level, 2);

    // Slots count from 0: hero 10070 goes into slot 4, then slot 1 is emptied, and the other
    // heroes do not move up.
    Succeed(SetDeck({.presetIdx = 2, .deck = {10030, 10040, -1, -1, -1, -1}}));
    Succeed(AddToDeck({2, 4, 10070}));
    Succeed(RemoveFromDeck({2, 1}));
    EXPECT_THAT(Succeed(GetDeck()).deckInfos.at(2).deck, ElementsAre(10030, -1, -1, -1, 10070, -1));

    Succeed(BuyBuildingPoint());
    EXPECT_EQ(Succeed(BuyBuildingPoint()).buildingPoint, 2);
    Succeed(SaveBuilding({.levels = {0, 1, 0, 0, 0, 0}}));
    Succeed(UpgradeBuilding({5, 1}));
    EXPECT_THAT(Succeed(GetBuildingInfo()).buildingLevels, ElementsAre(0, 1, 0, 0, 0, 1));
    // Both bought points were spent on levels, one saved and one upgraded; the reset hands both
    // back.
    EXPECT_EQ(Succeed(ResetBuildingPoint()).remainPoint, 2);
}

TEST_F(ServerCalls, ARunFromItsStartToTheRanking)
{
    const GameStartResponseModel start = Succeed(GameStart({.theme = 1, .eliteLevel = 8}));
    EXPECT_EQ(start.heart, 15);
    Succeed(GameRevive());

    GameCompleteRequestModel report{.gameId = start.gameId, .theme = 1, .stage = 20, .win = true};
    report.eliteValueSum = report.eliteLevel = report.eliteBossItem = report.eliteKillHeart = 2;
    report.eliteRankingScore = 4321;
    const GameResponseModel paid = Succeed(GameComplete(report));
    EXPECT_TRUE(paid.rankedIn);
    // The same game id is reported again, and the refusal must be a final one, so that the client
    // does not keep resending it.
    EXPECT_TRUE(ResponseCode::RefusesReportForGood(Await(GameComplete(report)).code));
    EXPECT_THAT(Succeed(GetRanking(1, false)).ranking, ElementsAre(FieldsAre(1, "Ada", 4321)));
    // Without a result in theme 2 the player's rank is -1, not a missing record.
    EXPECT_EQ(Succeed(GetRanking(2, true)).playerRank.value().rank, -1);

    Succeed(AdLog({"network", "GameOverAdBonus"}));
    WallClock::Advance(TimeSpan::FromMinutes(10));
    const PlayerDataResponseModel later = Succeed(RecoverHeart());
    EXPECT_THAT(std::tuple(later.heart, later.gold, later.cash),
                FieldsAre(16, paid.playerGold + paid.addGold, localServer.tuning().startCash - 5));
}

TEST_F(ServerCalls, ShopMissionsAndPosts)
{
    EXPECT_THAT(Succeed(BuyShopItem({300, true, 6})).gachas, SizeIs(1));
    EXPECT_TRUE(Succeed(GetShop()).dailyItems.at(6).soldOut);

    EditAccount([](server::Account& account) { account.cards[0].level = 2, account.missionKeyStack = 7; });
    const auto missionId = [](int wanted) { return Contains(Field(&MissionData::missionId, wanted)); };
    EXPECT_THAT(Succeed(CheckMission({"CardMaxLevel", "GetCard"})).missions,
                AllOf(missionId(1120), missionId(1130), Not(missionId(1100))));
    // Taken after the mission reward as the base for the last check, so a gold payment added
    // between here and the post would break that sum.
    const int gold = Succeed(GetMissionReward({1120})).playerGold;
    EXPECT_EQ(Succeed(GetMissionGoalReward()).box1Key, 1);
    EXPECT_EQ(Succeed(GetAllMissions()).missionKeyStack, 1);

    const PostData welcome = Succeed(GetAllPosts()).posts.at(0);
    EXPECT_EQ(Succeed(ReceivePost({welcome.id})).playerGold, gold + welcome.rewardAmount);
}

TEST_F(ServerCalls, AnExpiredTokenIsRenewedAndTheCallTakesEffectOnce)
{
    // A copy, because the renewal replaces the stored token during the call below.
    const std::string expired = *accessToken();
    WallClock::Advance(localServer.tuning().tokenLife);
    // Hearts at 15, as after a single start in the run test, show that repeating the call with a
    // new token did not charge twice.
    EXPECT_EQ(Succeed(GameStart({.theme = 1})).heart, 15);
    EXPECT_NE(accessToken(), expired);
}

} // namespace
} // namespace ox
