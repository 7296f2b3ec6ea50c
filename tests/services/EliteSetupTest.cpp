/*
 * Taps through the lobby's elite setup to check how points are spent, when levels are stored and
 * when stored ones are ignored. The fixture sets the record of the third theme, on which the
 * number of points depends, and the tests then read the panel, the lobby's levels or the
 * preferences.
 */
#include "account/player/ZorvPrefs.h"
#include "services/elite/EliteItem.h"
#include "services/elite/ElitePanel.h"
#include "support/game/LobbyFixture.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using testing::ElementsAre;

class EliteSetup : public LobbyFixture
{
protected:
    void OpenWithBestClear(int elite)
    {
        EnterLobby([elite](server::Account& account) {
            account.bestClearedTheme = 3;
            // Records count from zero, so index 2 is theme 3.
            account.eliteRecord[2] = elite;
        });
        player.Tap("EliteButton");
    }

    static std::vector<bool> RowsThatCanGoUp()
    {
        std::vector<bool> rows;
        for (const auto& row : home().elitePanel->eliteItems)
            rows.push_back(row->upButton->interactable);
        return rows;
    }
};

TEST_F(EliteSetup, PointsAreSpentByWeightUpToThreeAboveTheBestClear)
{
    OpenWithBestClear(0);
    player.Tap("EliteType2/Up");
    EXPECT_EQ(player.TextOf("EliteType2/Points"), "2");
    EXPECT_EQ(player.TextOf("Remain/Value"), "1");
    // A level of row 2 costs two points, so with 1 of 3 left only that row is stuck.
    EXPECT_THAT(RowsThatCanGoUp(), ElementsAre(true, false, true, true));

    player.Tap("EliteType1/Up");
    EXPECT_THAT(RowsThatCanGoUp(), testing::Each(false));
    EXPECT_THAT(player.TextOf("EliteType1/Desc"), testing::HasSubstr("20%"));
    EXPECT_EQ(player.TextOf("Total/Value"), "3");
    EXPECT_EQ(player.TextOf("EliteBox/Reward"), "Rewards +30%");

    player.Tap("EliteType2/Down");
    player.Tap("EliteType1/Up");
    // Row 1 holds two points and one is left, enough for rows 3 and 4 but not for row 2.
    EXPECT_THAT(RowsThatCanGoUp(), ElementsAre(false, false, true, true));
    EXPECT_FALSE(home().elitePanel->eliteItems[1]->downButton->interactable);
}

TEST_F(EliteSetup, TheBackKeyStoresTheLevelsForThatThemeAndStartsNothing)
{
    OpenWithBestClear(9);
    // Three above 9 would be 12, but the points stop at 10.
    EXPECT_EQ(player.TextOf("Remain/Value"), "10");
    ScriptedPeer peer;
    player.Tap("EliteType3/Up");
    player.Back();

    player.Tap("PrevTheme");
    EXPECT_THAT(home().eliteLevels(), testing::Each(0));
    player.Tap("NextTheme");
    EXPECT_THAT(home().eliteLevels(), ElementsAre(0, 0, 1, 0));
    EXPECT_TRUE(peer.RequestsFor("/game/start").empty());
}

TEST_F(EliteSetup, StoredLevelsAboveTheCapCountAsNone)
{
    OpenWithBestClear(0);
    // The key counts types from zero, so this is row 2: two levels at two points make 4, above the
    // cap of 3.
    ZorvPrefs::SetInt("Theme_3_Elite_1", 2);
    ShowLobby();
    EXPECT_THAT(home().eliteLevels(), testing::Each(0));
    EXPECT_EQ(ZorvPrefs::GetInt("Theme_3_Elite_1"), 2);
}

} // namespace
} // namespace ox
