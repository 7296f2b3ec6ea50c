/*
 * Covers the window that asks which hero gets experience, once for a purchase in the shop and once
 * for a gift. Both share the choice of a hero, but a purchase ends with Buy and a gift with
 * Confirm, which hands the chosen id to a callback.
 */
#include "lobby/shop/ShopPanel.h"
#include "services/experience/SelectExpItem.h"
#include "services/experience/SelectExpPanel.h"
#include "support/game/LobbyFixture.h"

namespace ox
{
namespace
{

class SelectExp : public LobbyFixture
{
protected:
    static SelectExpPanel& window() { return *ShopPanel::Instance->selectExpPanel; }
};

TEST_F(SelectExp, TheHeroChosenLastGetsTheExperienceThatIsBought)
{
    EnterLobby([](server::Account& account) {
        // Level 10 is the highest, so this hero is not offered.
        account.GetCard(10000).level = 10;
        account.gold = 5000;
        account.offers[4].count = 10;
    });
    player.Tap("ShopTab");
    player.Tap("Daily4");
    EXPECT_EQ(window().layout->GetAllInChildren<SelectExpItem>().size(), 6u) << "not the hero at the highest level";
    player.Tap("ExpWindow/Buy");
    // Buying without a choice only shows a hint and leaves the window open.
    EXPECT_EQ(Toast(), L("PleaseSelectHeroToGive"));

    player.Tap("ExpWindow/Hero[0]");
    player.Tap("ExpWindow/Hero[1]");
    EXPECT_FALSE(player.IsVisible("ExpWindow/Hero[0]/Selected"));
    EXPECT_TRUE(player.IsVisible("ExpWindow/Hero[1]/Selected"));
    player.Tap("ExpWindow/Buy");
    player.WaitUntilGone("ExpWindow");
    player.Tap("CloseArea");

    // Heroes are numbered as listed. With 10000 left out, the first is 10010 and the second 10020.
    EXPECT_EQ(manager().GetCard(10020)->exp, 10);
    EXPECT_TRUE(player.IsVisible("Daily4/SoldOut"));
    ExpectInStepWithServer();
}

TEST_F(SelectExp, AGiftIsConfirmedOnceAndEachOpeningStartsAfresh)
{
    EnterLobby();
    std::vector<int> chosen;
    const auto open = [&] { window().ShowFree(5, {window(), [&](int unitId) { chosen.push_back(unitId); }}); };

    open();
    player.Tap("ExpWindow/Hero[2]");
    // Leaves without confirming, so the callback must not run and the choice must be forgotten.
    player.Back();
    open();
    EXPECT_FALSE(window().confirmButton->interactable);
    EXPECT_FALSE(player.IsVisible("ExpWindow/Buy"));

    player.Tap("ExpWindow/Hero[3]");
    player.Tap("ExpWindow/Confirm");
    player.Tap("ExpWindow/Confirm");
    // The second press on Confirm adds nothing. No hero is left out here, so number 3 is 10030.
    EXPECT_EQ(chosen, std::vector{10030});
}

} // namespace
} // namespace ox
