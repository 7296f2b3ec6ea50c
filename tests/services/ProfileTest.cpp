/*
 * Opens the player's profile on a prepared account and checks the records it shows, its chains of
 * missions and how the window opens and closes. Claim finds a mission by id, insists that it is at
 * the top, presses it and waits until the lobby knows of the reward. Rows exist only for what is
 * in view, so a mission further down has to be scrolled to before it can be found.
 */
#include "services/missions/MissionListItem.h"
#include "services/missions/Missions.h"
#include "services/profile/ProfilePanel.h"

#include "foundations/common/SimpleAssetDB.h"
#include "foundations/data/ResourceUnit.h"
#include "support/game/LobbyFixture.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

// The first theme's chain starts with five and ten stages; the mission for a top item stands alone.
constexpr int FiveStages = 1010, TenStages = 1011, TopItem = 1150;

class Profile : public LobbyFixture
{
protected:
    void Open(Edit edit = {})
    {
        EnterLobby(std::move(edit));
        player.Tap("ProfileButton");
        // Gives the window time to fade in.
        RunFor(0.6f);
    }

    static ProfilePanel& window() { return *home().profilePanel; }

    /// Null unless it is in view.
    static MissionListItem* RowOf(int id)
    {
        Node* row =
            window().tableView->FindItem([id](Node& row) { return row.Get<MissionListItem>()->resMission->id == id; });
        return row ? row->Get<MissionListItem>() : nullptr;
    }

    void Claim(int id)
    {
        // Leaves only this helper when it fails, not the test that called it.
        ASSERT_TRUE(RowOf(id));
        EXPECT_EQ(RowOf(id)->node().anchoredPosition.y, 0) << "what can be claimed comes first";
        // The row is looked up by id for each use, so no pointer is kept across a refill.
        player.Tap(RowOf(id)->rewardButton);
        player.WaitUntil([id] { return Missions::IsAlreadyReward(id); });
    }
};

TEST_F(Profile, ItShowsThePlayersRecords)
{
    Open([](server::Account& account) {
        account.winCount = 2;
        // Two heroes share the highest level, and the earlier card is expected as the best.
        account.cards[2].level = account.cards[4].level = 3;
        account.bestClearedTheme = 3;
        // Holds two themes only. A record of 0 and one that is absent both read as a dash.
        account.eliteRecord = {4, 0};
    });

    EXPECT_EQ(player.TextOf("Names/King"), "Tester");
    EXPECT_EQ(player.TextOf("Wins/Value"), "2");
    EXPECT_THAT(player.TextOf("Heroes/Value"), testing::StartsWith("7<size=30>/"));
    EXPECT_EQ(player.TextOf("BestHero/Value"), ResourceUnit::Get(ServerAccount().cards[2].unitId)->name());
    EXPECT_EQ(player.TextOf("Elite1"), "· Chapter1: Lv.4");
    EXPECT_EQ(player.TextOf("Elite2"), "· Chapter2: -");
    EXPECT_EQ(player.TextOf("Elite3"), "· Chapter3: -");
}

TEST_F(Profile, AChainShowsOneMissionAtATimeAndEachClaimPays)
{
    Open([](server::Account& account) {
        // All three are complete, but the daily one, with its time of creation, is left out of the
        // count of 2.
        account.missions = {
            {FiveStages, 5}, {TenStages, 10}, {.missionId = 1, .value = 2, .createdAt = DateTime::Now()}};
    });
    EXPECT_THAT(player.TextOf("MissionProgress"), testing::StartsWith("2 of "));
    // Complete as well, but hidden until the mission before it in the chain has been claimed.
    EXPECT_FALSE(RowOf(TenStages));

    Claim(FiveStages);
    EXPECT_FALSE(RowOf(FiveStages));
    ASSERT_TRUE(RowOf(TenStages));
    // The second reward of the mission, a key for the first box, which is checked in the lobby
    // after the claim.
    const ImageTextPair& key = *RowOf(TenStages)->rewardPair[1];
    EXPECT_EQ(key.image->sprite, SimpleAssetDB::GetSprite("ShopItem_300_Key"));
    EXPECT_EQ(key.text->text, "x1");

    Claim(TenStages);
    EXPECT_EQ(manager().data.gold, 500);
    EXPECT_EQ(manager().currentShop.box1Key, 1);
    ExpectInStepWithServer();
}

TEST_F(Profile, TheEndOfAChainStaysListedLastOnceItIsClaimed)
{
    Open([](server::Account& account) { account.missions = {{TopItem, 1}}; });
    Claim(TopItem);
    // Not gone but moved to the end, below the rows in view, which is why the table is scrolled
    // next.
    EXPECT_FALSE(RowOf(TopItem));

    player.Scroll(window().tableView, -40);
    RunFor(1);
    ASSERT_TRUE(RowOf(TopItem));
    EXPECT_FALSE(player.IsVisible(RowOf(TopItem)->rewardButton));
    EXPECT_EQ(player.TextOf(RowOf(TopItem)->rightBox), "Complete");
    CheckScreen("profile-claimed");
}

TEST_F(Profile, ReopeningDuringTheClosingFadeKeepsItOpen)
{
    Open();
    player.Back();
    // Pressed with no time in between, so the window is still fading out. The second that follows
    // outlasts the fade, and a close left running would have hidden the window by then.
    player.Tap("ProfileButton");
    RunFor(1);
    EXPECT_TRUE(player.IsVisible("Names/King"));
    EXPECT_TRUE(player.CanTap("ProfileWindow/Close"));

    player.Tap("ProfileWindow/Close");
    RunFor(0.6f);
    EXPECT_FALSE(window().IsActive());
    // The badge in the lobby has to be fully visible again after the window is gone.
    EXPECT_EQ(home().profileBadge->alpha, 1);
}

} // namespace
} // namespace ox
