/*
 * Plays the mission window against a server account prepared for each test, covering the order of
 * the rows, the clocks, claims and the goal that claims add up to. Open fills the account and
 * shows the window, Rows and Listed read what is on screen, and a ScriptedPeer delays, reorders or
 * refuses answers. Many tests end by comparing the lobby with the server's account, since a claim
 * changes both. Rows are filled anew after a claim, so they are looked up again before each press.
 */
#include "RewardFixture.h"

#include "services/missions/DailyMissionListItem.h"
#include "services/missions/MissionPanel.h"
#include "services/missions/Missions.h"

#include "foundations/common/Colors.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ox
{
namespace
{

using testing::ElementsAre;

// Daily missions: two runs, twenty stages, four items from the smith, five bosses.
constexpr int TwoRuns = 1, TwentyStages = 2, FourItems = 3, FiveBosses = 7;
// A hero, and the first two missions of the chain that comes with it.
constexpr int Hero = 10070, HeroFirst = 3070, HeroSecond = 3071;

// A start in the past sets how much time is left: daily missions live 48 hours, so 47.49 hours ago
// leaves about half an hour.
server::Mission Given(int id, int value, double hoursAgo = 0)
{
    return {.missionId = id, .value = value, .createdAt = DateTime::Now() - TimeSpan::FromHours(hoursAgo)};
}

class MissionWindow : public RewardFixture
{
protected:
    void Open(
        std::vector<server::Mission> missions, const Edit& edit = [](server::Account&) {})
    {
        EnterLobby([&](server::Account& account) {
            account.missions = missions;
            // Runs after the missions are set, so an edit sees them and may change them.
            edit(account);
        });
        player.Tap("MissionButton");
        RunFor(0.5f);
    }

    static void GiveHero(server::Account& account) { account.cards.push_back({Hero}); }
    static MissionPanel& window() { return *home().missionPanel; }

    /// The rows in view that show a mission, from the top.
    static std::vector<DailyMissionListItem*> Rows()
    {
        // The children need not be in the order seen on screen. Heights grow upwards, so sorting
        // from the greatest puts the top row first.
        auto rows = window().node().GetAllInChildren<DailyMissionListItem>();
        std::erase_if(rows, [](auto* row) { return row->nextObj->IsActive(); });
        std::ranges::sort(rows, std::greater(), [](auto* row) { return row->node().anchoredPosition.y; });
        return rows;
    }

    static std::vector<int> Listed()
    {
        std::vector<int> ids;
        for (const auto* row : Rows())
            ids.push_back(row->resMission->id);
        return ids;
    }

    // Waits for the lobby to know of the claim, not just for the request to be sent.
    void WaitUntilClaimed(int id)
    {
        player.WaitUntil([id] { return Missions::IsAlreadyReward(id); });
    }
};

TEST_F(MissionWindow, ClaimableMissionsLeadThenThoseOfHeroesThenTheMostUrgent)
{
    // Four of four items can be claimed, so that mission leads. Twenty stages has 18 hours left
    // and two runs 47, so the former comes first. Five bosses is complete too, but at 48.1 hours
    // it has expired and is not listed.
    Open({Given(TwoRuns, 0, 1), Given(TwentyStages, 5, 30), Given(FourItems, 4), Given(FiveBosses, 5, 48.1)}, GiveHero);

    EXPECT_THAT(Listed(), ElementsAre(FourItems, HeroFirst, TwentyStages, TwoRuns));
    EXPECT_TRUE(player.CanTap(Rows()[0]->rewardButton));
    EXPECT_FALSE(player.IsVisible(Rows()[2]->rewardButton));
    // The hero's mission came with the card and was not in the list given above. Its life is 72
    // hours, of which a moment has passed.
    EXPECT_EQ(Rows()[1]->timeText->text, "71:59");
    EXPECT_EQ(Rows()[2]->progressText->text, "5/20");
    // The full gauge is 360 wide, and 5 of 20 is a quarter of it.
    EXPECT_FLOAT_EQ(Rows()[2]->progressGauge->node().size().x, 90);
    EXPECT_EQ(player.TextOf("MissionBadge"), "1");
}

TEST_F(MissionWindow, TheClockTurnsOrangeThenRedAndAnExpiredMissionStaysUntilReopened)
{
    Open({Given(TwoRuns, 0, 47.49)});
    const Text& clock = *Rows()[0]->timeText;
    // The minutes add up from call to call, and the short run lets the window redraw its clock.
    const auto expectAfter = [&](double minutes, const char* text, Color color) {
        AdvanceClock(TimeSpan::FromMinutes(minutes));
        RunFor(0.1f);
        EXPECT_EQ(clock.text, text);
        EXPECT_EQ(clock.color, color) << text;
    };
    // 48 less 47.49 hours is 30.6 minutes, shown without the fraction. After 25 more 5.6 are left,
    // and 20 later the mission is over by 14.4, yet the clock rests at one minute and the row
    // stays.
    expectAfter(0, "00:30", Colors::warningOrange);
    expectAfter(25, "00:05", Colors::warningRed);
    expectAfter(20, "00:01", Colors::warningRed);

    player.Back();
    player.Tap("MissionButton");
    // Opening the window again is what drops the expired mission.
    EXPECT_THAT(Listed(), ElementsAre());
    EXPECT_THAT(player.TextOf("Next"), testing::StartsWith("New missions in"));
}

TEST_F(MissionWindow, ClaimsFillTheStackAndAFullStackEarnsABoxKey)
{
    Open({Given(TwoRuns, 2), Given(FiveBosses, 5)}, [](server::Account& account) { account.missionKeyStack = 1; });
    ScriptedPeer peer;

    player.Tap(Rows()[0]->rewardButton);
    WaitUntilClaimed(TwoRuns);
    // Pressed by position while the goal is out of reach: at 3 of 6 no request may go out.
    player.Tap(player.Find("ClaimGoal").worldRect().center());
    RunFor(0.3f);
    EXPECT_TRUE(peer.RequestsFor("/mission/reward/goal").empty());
    EXPECT_EQ(window().rewardStackText->text, "3/6");
    // Half of the full width of 526, as 3 is half of 6.
    EXPECT_FLOAT_EQ(window().rewardGauge->node().size().x, 263);

    player.Tap(Rows()[0]->rewardButton);
    WaitUntilClaimed(FiveBosses);
    RunFor(0.3f);
    EXPECT_EQ(window().rewardStackText->text, "7/6");
    // The stack passes the goal at 7 of 6, but the gauge stops at its full width.
    EXPECT_FLOAT_EQ(window().rewardGauge->node().size().x, 526);

    player.Tap("ClaimGoal");
    player.WaitUntil([] { return manager().currentShop.box1Key == 1; });
    // The goal takes its 6 and leaves 1 of the 7 towards the next goal, 12.
    EXPECT_EQ(window().rewardStackText->text, "1/12");
    EXPECT_EQ(manager().data.cash, 65);
    ExpectInStepWithServer();

    player.Tap("MissionWindow/Close");
    // The server counts boxes from zero, so box 0 is the one whose key the lobby holds in box1Key.
    OpenBoxWithKey(0);
}

TEST_F(MissionWindow, AHerosNextMissionShowsOnceTheFirstIsReachedAndAClaimGivesItExperience)
{
    Open({Given(HeroFirst, 3)}, GiveHero);
    // The second mission is listed as soon as the first is complete, before its reward is claimed.
    EXPECT_THAT(Listed(), ElementsAre(HeroFirst, HeroSecond));

    player.Tap(Rows()[0]->rewardButton);
    player.WaitUntilVisible("BuyWindow");

    // The list has already moved on beneath the window that shows the hero's gain.
    EXPECT_THAT(Listed(), ElementsAre(HeroSecond));
    EXPECT_EQ(manager().GetCard(Hero)->exp, 10);
    ExpectInStepWithServer();

    CloseExperienceResult(Hero, "mission-experience");
    EXPECT_TRUE(player.CanTap("MissionWindow/Close"));
}

TEST_F(MissionWindow, ALateAnswerMarksTheMissionThatWasPressedWhateverItsRowShowsNow)
{
    Open({Given(TwoRuns, 2), Given(TwentyStages, 20), Given(FourItems, 0)});
    ScriptedPeer peer;
    peer.Delay("/mission/reward", 2);
    // A reference to the row itself, not to its mission, so that the test can see the row being
    // given another one.
    const DailyMissionListItem& pressed = *Rows()[1];

    player.Tap(pressed.rewardButton);
    player.Tap(Rows()[0]->rewardButton);
    WaitUntilClaimed(TwoRuns);
    // Proves that the row was refilled while its own answer was still on the way. Without that the
    // test would show nothing.
    ASSERT_NE(pressed.resMission->id, TwentyStages);
    WaitUntilClaimed(TwentyStages);

    EXPECT_THAT(Listed(), ElementsAre(FourItems));
}

TEST_F(MissionWindow, TwoClaimsAtOnceEndAsTheServerHasThem)
{
    Open({Given(TwoRuns, 2), Given(TwentyStages, 20)});
    ScriptedPeer peer;
    // The answer to the first claim arrives last, so figures taken from it without care would put
    // the lobby behind the server.
    AnswerInReverse(peer, "/mission/reward", "/mission/reward");
    player.Tap(Rows()[0]->rewardButton);
    player.Tap(Rows()[1]->rewardButton);

    ExpectTopBarInStepWithServer();
    EXPECT_EQ(manager().missionModel->missionKeyStack, ServerAccount().missionKeyStack);
    EXPECT_EQ(peer.RequestsFor("/mission/reward").size(), 2u);
}

TEST_F(MissionWindow, AListOfMissionsAskedForBeforeAClaimDoesNotUndoIt)
{
    Open({Given(TwoRuns, 2)});
    ScriptedPeer peer;
    // The list is asked for first but comes a second later, when the claim is done, and still
    // describes the mission as unclaimed. The 1.5 seconds below outlast that delay.
    peer.Delay("/mission", 1);
    lobby().FetchMissions();
    player.Tap(Rows()[0]->rewardButton);
    WaitUntilClaimed(TwoRuns);
    RunFor(1.5f);

    EXPECT_TRUE(Missions::IsAlreadyReward(TwoRuns));
    EXPECT_EQ(manager().missionModel->missionKeyStack, ServerAccount().missionKeyStack);
}

TEST_F(MissionWindow, OnlyTheGoalReportsAFailedClaimAndNothingChanges)
{
    // A stack of 6 reaches the goal, so the lobby sends the request and the refusal has to come
    // from the peer.
    Open({Given(TwoRuns, 2)}, [](server::Account& account) { account.missionKeyStack = 6; });
    ScriptedPeer peer;
    peer.Refuse("/mission/reward", ResponseCode::Refused, "Refusal_Expired");
    peer.Refuse("/mission/reward/goal", ResponseCode::Refused, "Refusal_NotReached");

    player.Tap(Rows()[0]->rewardButton);
    RunFor(0.3f);
    // A refused mission stays silent, while the refused goal below shows its message.
    EXPECT_EQ(Message(), "");
    player.Tap("ClaimGoal");
    RunFor(0.3f);

    EXPECT_EQ(Message(), L("Refusal_NotReached"));
    EXPECT_THAT(Listed(), ElementsAre(TwoRuns));
    EXPECT_EQ(window().rewardStackText->text, "6/6");
    ExpectInStepWithServer();
}

TEST_F(MissionWindow, ItOpensWithoutMissionsAndWithAGoalThatTheTableLacks)
{
    LogIn();
    ScriptedPeer peer;
    // Set before the lobby is shown, so that its own request for the missions fails.
    peer.Disconnect("/mission");
    ShowLobby();
    player.Tap("MissionButton");
    EXPECT_THAT(Listed(), ElementsAre());
    EXPECT_EQ(window().rewardStackText->text, "-");

    peer.Answer("/mission", R"({"code":200,"missionGoal":9,"missions":[{"missionId":1,"goalValue":0}]})");
    Await(lobby().FetchMissions());
    ASSERT_THAT(Listed(), ElementsAre(TwoRuns));
    // With a goal of 0 there is nothing to divide by, and the gauge counts as full.
    EXPECT_FLOAT_EQ(Rows()[0]->progressGauge->node().size().x, 360);
    EXPECT_FALSE(window().rewardButton->interactable);
}

} // namespace
} // namespace ox
