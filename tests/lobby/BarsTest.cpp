/*
 * Drives the lobby's top and bottom bars through a running game and checks what the player sees
 * there. Each test first enters the lobby, sometimes with a prepared account, then changes the
 * player's gold, cash, hearts or keys through the manager or by a tap. The bars are reached
 * through their static instances, so they can be used once a lobby has been entered. Simulated
 * time matters: a burst of coins delays its counter, and the tests look both during and after that
 * delay.
 */
#include "account/player/ZorvPrefs.h"
#include "engine/core/JsonRecord.h"
#include "foundations/common/SimpleAssetDB.h"
#include "lobby/bars/BottomPanel.h"
#include "lobby/bars/TopPanel.h"
#include "support/game/LobbyFixture.h"

namespace ox
{
namespace
{

class Bars : public LobbyFixture
{
protected:
    static TopPanel& top() { return *TopPanel::Instance; }

    // The totals expected in the tests start from these sums, for instance 1000 + 30 = 1030.
    void EnterLobbyWithSomeOfEverything()
    {
        EnterLobby([](server::Account& account) {
            account.gold = 1000;
            account.cash = 100;
        });
    }
};

TEST_F(Bars, AGainFliesInAsCoinsBeforeItsCounterMoves)
{
    struct Case
    {
        void (GameManager::*add)(int);
        int gain;
        const char* counter;
        std::size_t coins;
        std::string after;
    };
    EnterLobbyWithSomeOfEverything();
    // The rows build on each other, so their order matters: gold goes 1000, 1030, 1150 and back to
    // 1000. Small gains and losses make no coins: 30 gold gives none, 120 gives two.
    for (const Case& gain : {Case{&GameManager::AddGold, 30, "GoldCounter", 0, "1030"},
                             Case{&GameManager::AddGold, 120, "GoldCounter", 2, "1150"},
                             Case{&GameManager::AddGold, -150, "GoldCounter", 0, "1000"},
                             Case{&GameManager::AddCash, 7, "CashCounter", 4, "107"},
                             Case{&GameManager::AddCash, 1, "CashCounter", 1, "108"},
                             Case{&GameManager::AddHeart, 4, "HeartCounter", 0, "24/20"},
                             Case{&GameManager::AddHeart, 5, "HeartCounter", 5, "29/20"}})
    {
        SCOPED_TRACE(gain.after);
        const std::string before = player.TextOf(gain.counter);
        (manager().*gain.add)(gain.gain);
        RunFor(1);
        EXPECT_EQ(Find(gain.counter).Find("Burst")->GetAllInChildren<Image>().size(), gain.coins);
        // With coins in the air the counter still shows its old text after one second; without
        // coins it has already changed.
        EXPECT_EQ(player.TextOf(gain.counter) == before, gain.coins > 0);
        RunFor(2);
        EXPECT_EQ(player.TextOf(gain.counter), gain.after);
    }
    // The cash rows needed four coins and then one. Had the second burst made its own, there would
    // be a fifth coin beside the one other child.
    EXPECT_EQ(top().cashGetEffect->node().childCount(), 1 + 4) << "coins are used again";
}

TEST_F(Bars, ASkippedBurstStillMovesTheCounter)
{
    EnterLobbyWithSomeOfEverything();
    top().goldGetEffect->SetSkip();
    manager().AddGold(500);
    RunFor(1.2f);
    // The single child is the one that is there without coins, so the skipped burst made none.
    EXPECT_EQ(top().goldGetEffect->node().childCount(), 1);
    EXPECT_EQ(player.TextOf("GoldText"), "1500");
}

TEST_F(Bars, TheGoldCounterLeadsToTheShop)
{
    EnterLobby();
    player.Tap("GoldCounter");
    RunFor(1);
    EXPECT_EQ(lobby().screenScroller->currentScreen(), LobbyScreen::Shop);
}

TEST_F(Bars, OnlyDevelopmentModeGrantsGold)
{
    EnterLobbyWithSomeOfEverything();
    EXPECT_FALSE(player.IsVisible("GoldCounter/Grant"));
    // The button is hidden and can't be tapped, so the handler is called directly to show that it
    // refuses by itself.
    top().OnClickItemDev(TopPanel::GoldCounter);
    EXPECT_EQ(manager().data.gold, 1000);

    SetDevelopmentMode();
    ShowLobby();
    player.Tap("GoldCounter/Grant");
    EXPECT_EQ(manager().data.gold, 2000);
}

TEST_F(Bars, TheTabsShowWhatThePlayerCanAfford)
{
    EnterLobby([](server::Account& account) {
        account.gold = 40;
        account.level = 3;
        account.buildingPoint = 2;
        account.cards[0].exp = account.cards[1].exp = 5;
    });
    EXPECT_TRUE(player.IsVisible("PointBadge"));
    EXPECT_TRUE(player.IsVisible("HeroBadge"));
    EXPECT_EQ(Find<Image>("HeroCount").sprite, SimpleAssetDB::GetSprite("BottomNumber_2"));

    // One gold less hides both badges, so 40 is just enough for the building point and for the
    // hero upgrades.
    manager().SetGold(39);
    EXPECT_FALSE(player.IsVisible("PointBadge"));
    EXPECT_FALSE(player.IsVisible("HeroBadge"));
}

TEST_F(Bars, TheShopTabCountsTheKeysWhenNoBoxIsFree)
{
    EnterLobby();
    EXPECT_TRUE(player.IsVisible("BoxBadge"));
    EXPECT_FALSE(player.IsVisible("Bottom/KeyCount"));

    // With the daily offers sold out and no keys left, the box badge goes and makes room for the
    // key count.
    for (ShopItemModel& offer : manager().currentShop.dailyItems)
        offer.soldOut = true;
    manager().SetGachaKey(0, 0, 0);
    EXPECT_FALSE(player.IsVisible("BoxBadge"));
    // 4 + 4 + 2 = 10 keys, which is past the single digits and shows as 9+.
    manager().SetGachaKey(4, 4, 2);
    EXPECT_EQ(player.Find("Bottom/KeyCount").Get<Image>()->sprite, SimpleAssetDB::GetSprite("BottomNumber_9+"));
    EXPECT_TRUE(player.IsVisible("Bottom/KeyCount"));
}

TEST_F(Bars, TheShopTabMarksOffersThatThePlayerHasNotSeen)
{
    EnterLobby();
    // Stores the given text as the shop last seen and reloads the panel, which then compares it
    // with the current shop.
    const auto isMarkedAfterSeeing = [this](const std::string& shop) {
        ZorvPrefs::SetString(PrefKey::ShopData, shop);
        BottomPanel::Instance->Reload();
        return player.IsVisible("OfferBadge");
    };
    ShopResponseModel yesterday = manager().currentShop;
    yesterday.dailyItems[1].count += 1;

    // An equal record and an unreadable one both leave the tab unmarked; a differing count marks
    // it until the shop is opened.
    EXPECT_FALSE(isMarkedAfterSeeing(ToJson(manager().currentShop)));
    EXPECT_FALSE(isMarkedAfterSeeing("{broken"));
    EXPECT_TRUE(isMarkedAfterSeeing(ToJson(yesterday)));
    player.Tap("ShopTab");
    EXPECT_FALSE(isMarkedAfterSeeing(ToJson(yesterday)));
}

} // namespace
} // namespace ox
