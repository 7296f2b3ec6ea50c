/*
 * Exercises the mission calls of a GameServer through ServerFixture: listing, checking by
 * condition, claiming one reward and claiming the goal. A test shapes the account with Edit, makes
 * progress with Report(Play(...)) or by writing values directly, then reads the server's answers
 * through Listed or claims through Claim. Expectations name missions by id, so they depend on the
 * rows in ResourceMission. Time moves only through Wait, so the tests of expiry depend on the
 * exact sum of their waits.
 */
#include "foundations/data/ResourceMission.h"
#include "server/ServerFixture.h"

namespace ox::server
{
namespace
{

using namespace testing;
using Type = ResourceMission::Type;

class MissionRules : public ServerFixture
{
public:
    // Also serves "GET /mission/check", whose answer has the same model. The record is looked up
    // only when a type is asked for. A mission that is listed twice fails the test here, because
    // the map would otherwise hide the second one.
    std::map<int, MissionData> Listed(std::optional<Type> type = {}, std::string_view call = "GET /mission")
    {
        std::map<int, MissionData> listed;
        for (const MissionData& mission : Ask<MissionResponseModel>(call).missions)
            if (!type || ResourceMission::Get(mission.missionId)->type == type)
                EXPECT_TRUE(listed.emplace(mission.missionId, mission).second) << "twice: " << mission.missionId;
        return listed;
    }

    void HandOutEveryDaily()
    {
        Edit([](Account& account) {
            // This drops the lasting missions as well. A test that expects one afterwards relies
            // on the server adding it again when it next handles the account.
            account.missions.clear();
            for (const ResourceMission* record : ResourceMission::GetAll())
                if (record->type == Type::Daily)
                    account.missions.push_back({.missionId = record->id, .createdAt = DateTime::Now()});
        });
    }

    MissionRewardResponseModel Claim(int id)
    {
        return Ask<MissionRewardResponseModel>("POST /mission/reward", MissionRewardRequestModel{id});
    }
    AssertionResult RefusesClaim(Refusal reason, int id)
    {
        return Refused(reason, "POST /mission/reward", MissionRewardRequestModel{id});
    }
};

TEST_F(MissionRules, ANewPlayerHasEveryLastingMissionAndNoneReached)
{
    const auto listed = Listed();
    // Daily missions are skipped because a new player holds only some of them. Of the rest, Unit
    // missions must be absent and all others present.
    for (const ResourceMission* record : ResourceMission::GetAll())
        if (record->type != Type::Daily)
            EXPECT_EQ(listed.contains(record->id), record->type != Type::Unit) << record->id;
    for (const auto& [id, mission] : listed)
        EXPECT_LT(mission.value, mission.goalValue) << id;
}

TEST_F(MissionRules, ReportsAndBoxesMoveEachKindOfProgress)
{
    HandOutEveryDaily();
    Edit([](Account& account) { account.cards.push_back({10070}), account.cards.push_back({10080}); });
    FinishedRun run = Play(1, 11);
    run.maxUnitLevel = 3;
    run.maxGold = 25;
    run.maxUnitDamageSum = 1234;
    run.maxLevelItemCount = 2;
    run.craftResults.resize(1);
    // One entry of two has its flag set in each list, so missions 4 and 8 must show 1, where
    // counting entries would give 2.
    run.merchantResults = {{.buy3 = true}, {}};
    run.devilResults = {{.accepted = true}, {}};
    run.unitInfos = {{10000, 3}, {10070, 2}};
    Report(run);
    // A second, weaker run tells sums from maxima: mission 2 adds 11 + 6 stages to 17 and mission
    // 3 adds 1 + 2 crafts to 3, while mission 9 keeps 25 and 1012 keeps 11.
    FinishedRun second = Play(1, 6);
    second.maxGold = 20;
    second.craftResults.resize(2);
    Report(second);
    Ask("POST /shop", BuyRequestModel{300, true, 6});

    // By mission: games, stages, smith, merchant, boxes, level, bosses, deals, gold, wins; then the lasting ones.
    const std::map<int, int> expected{{1, 2},    {2, 17},   {3, 3},    {4, 1},       {5, 1},     {6, 3},
                                      {7, 3},    {8, 1},    {9, 25},   {11, 0},      {1012, 11}, {1020, 0},
                                      {1150, 1}, {2100, 0}, {3070, 2}, {1140, 1234}, {3080, 0}};
    const auto listed = Listed();
    for (const auto& [id, value] : expected)
        EXPECT_EQ(listed.at(id).value, value) << id;
}

TEST_F(MissionRules, AWinReachesTheChallengesUpToItsEliteTotal)
{
    // The elite settings add up to 1, which reaches 2100 and 2102 but not 2103 or 2200.
    Report(Play(1, AllStages, {0, 1, 0, 0}));
    EXPECT_TRUE(RefusesClaim(Refusal::NotReached, 2103));
    EXPECT_TRUE(RefusesClaim(Refusal::NotReached, 2200));
    EXPECT_EQ(Claim(2100).box1Key, 1);
    const MissionRewardResponseModel hearts = Claim(2102);
    EXPECT_THAT(std::tuple(hearts.playerHeart, hearts.keyStack), FieldsAre(35, 0));
    EXPECT_TRUE(RefusesClaim(Refusal::AlreadyClaimed, 2102));

    Wait(TimeSpan::FromDays(100));
    EXPECT_TRUE(Listed().at(2102).clear);
}

TEST_F(MissionRules, ACheckAnswersTheConditionsAsked)
{
    Edit([](Account& account) { account.cards.push_back({10070, 3}); });
    const auto both = Listed({}, "GET /mission/check?condTypes=CardMaxLevel&condTypes=GetCard");
    EXPECT_THAT(both, SizeIs(7));
    EXPECT_EQ(both.at(1121).value, 3);
    EXPECT_EQ(both.at(1131).value, 8);
    // Naming no condition yields no missions, rather than all of them.
    EXPECT_THAT(Listed({}, "GET /mission/check?"), IsEmpty());
}

TEST_F(MissionRules, DailiesComeEachDayAndLiveTwo)
{
    const auto first = Listed(Type::Daily);
    EXPECT_THAT(first, SizeIs(tuning().missionsPerDay));
    Wait(TimeSpan::FromHours(24));
    EXPECT_THAT(Listed(Type::Daily), SizeIs(2 * tuning().missionsPerDay));

    // With every value far up, the later refusal can only come from age, not from missing
    // progress.
    Edit([](Account& account) {
        for (Mission& mission : account.missions)
            mission.value = 1000;
    });
    // The first dailies are now exactly 48 hours old and can still be claimed; one unit of
    // TimeSpan later they are expired.
    Wait(TimeSpan::FromHours(24));
    Claim(first.begin()->first);
    Wait(TimeSpan{1});
    EXPECT_TRUE(RefusesClaim(Refusal::Expired, first.rbegin()->first));

    for (int day = 0; day < 10; ++day, Wait(TimeSpan::FromHours(24) + TimeSpan{1}))
        EXPECT_THAT(Listed(Type::Daily), SizeIs(2 * tuning().missionsPerDay)) << day;
}

TEST_F(MissionRules, AUnitMissionComesOnceWithItsHeroAndLivesThreeDays)
{
    Edit([](Account& account) { account.cards.push_back({10070, 1, 4}); });
    FinishedRun run = Play(1, 3);
    run.unitInfos = {{10070, 4}};
    Report(run);

    // At exactly 72 hours the claim still succeeds, and its 10 points raise the hero's experience
    // from 4 to 14. A day later the hero is still owned, yet no Unit mission returns.
    Wait(TimeSpan::FromHours(72));
    const MissionRewardResponseModel reward = Claim(3070);
    EXPECT_THAT(std::tuple(reward.unitId, reward.unitExpCount, reward.keyStack), FieldsAre(10070, 10, 0));
    EXPECT_EQ(account().GetCard(10070).exp, 14);

    Wait(TimeSpan::FromHours(24));
    EXPECT_TRUE(RefusesClaim(Refusal::Expired, 3071));
    EXPECT_THAT(Listed(Type::Unit), IsEmpty());
}

TEST_F(MissionRules, DailyClaimsFillTheGoalsWhichFollowInACircle)
{
    const auto claimGoal = [&] {
        const auto answer = Ask<MissionRewardResponseModel>("POST /mission/reward/goal");
        return std::tuple(answer.goal, answer.keyStack, answer.box1Key, answer.box2Key, answer.box3Key);
    };
    // Keys traced: mission 2 brings the stack to 2, too few for goal 700; mission 11 brings it to
    // 8, and the goal takes 6 and leaves 2. From 36, goal 701 takes 12 and goal 702 takes 24,
    // after which the circle is back at 700.
    HandOutEveryDaily();
    Report(Play(1, AllStages));
    EXPECT_EQ(Claim(2).keyStack, 2);
    EXPECT_TRUE(Refused(Refusal::NotReached, "POST /mission/reward/goal"));
    EXPECT_EQ(Claim(11).keyStack, 8);
    EXPECT_THAT(claimGoal(), FieldsAre(701, 2, 1, 0, 0));

    Edit([](Account& account) { account.missionKeyStack = 12 + 24; });
    EXPECT_THAT(claimGoal(), FieldsAre(702, 24, 1, 1, 0));
    EXPECT_THAT(claimGoal(), FieldsAre(700, 0, 1, 1, 1));
}

TEST_F(MissionRules, WhatTheTablesNoLongerHaveIsDropped)
{
    Edit([](Account& account) { account.missions.push_back({999'999}), account.missionGoal = 799; });
    EXPECT_EQ(Ask<MissionResponseModel>("GET /mission").missionGoal, 700);
    // An id without a record is refused with the same reason as a mission whose time is over.
    EXPECT_TRUE(RefusesClaim(Refusal::Expired, 999'999));
}

} // namespace
} // namespace ox::server
