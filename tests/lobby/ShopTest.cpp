/*
 * Plays purchases in the shop from the player's side and compares the outcome with the server's
 * account. Most tests shape the account first, enter the shop, act through taps and then read the
 * texts, the game's own data or the server's. Where the network matters, a ScriptedPeer delays,
 * refuses, drops or reorders answers, and is set up before the tap whose request it is to affect.
 * Other tests change the shop's data directly and then call Reload or Step, because the view has
 * to be brought up to date before it is read.
 */
#include "account/net/Web.h"
#include "account/wire/Rules.h"
#include "engine/platform/Application.h"
#include "foundations/common/Constants.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/data/ResourceShopItem.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/Gauge.h"
#include "lobby/bars/BottomPanel.h"
#include "lobby/cards/CardParts.h"
#include "lobby/shop/BuyConfirmPanel.h"
#include "lobby/shop/Countdown.h"
#include "lobby/shop/GachaItem.h"
#include "support/game/ShopFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ox
{
namespace
{

using Shop = ShopFixture;

TEST_F(Shop, ExperienceAHeroAndGoldAreBoughtAsTheServerHasThem)
{
    EnterShop([](server::Account& account) {
        // Slots 1 and 2 hold the same offer, so that a purchase marked by item instead of by slot
        // would show up on the twin.
        account.offers[1] = account.offers[2] = {.itemId = 100, .unitId = Knight, .count = 7};
        account.offers[5] = {.itemId = 200, .unitId = UnownedHero};
    });

    Buy("Daily2");
    // The experience is not capped at what the next level needs, so the text can read more than
    // its maximum.
    EXPECT_EQ(player.TextOf("BuyWindow/Exp"), "7/5");
    player.Tap("CloseArea");
    EXPECT_FALSE(player.IsVisible("Daily1/SoldOut")) << "its twin is still on sale";
    player.Tap("Daily2");
    EXPECT_FALSE(player.IsVisible("BuyWindow"));
    // The price in the table is for one piece: seven pieces cost seven times as much.
    const int goldLeft = 5000 - 7 * ResourceShopItem::Get(100)->price;
    EXPECT_EQ(manager().data.gold, goldLeft);

    Buy("Daily5");
    EXPECT_TRUE(player.IsVisible("BuyWindow/NewHero"));
    player.Back();
    EXPECT_EQ(Message(), L("NewUnitMission_Alert"));
    player.Tap("Popup/No");

    TapOffer("Gold1");
    // The window has just shown other offers that were bought, and their mark must not carry over
    // to this one.
    EXPECT_FALSE(player.IsVisible("Mirror/SoldOut"));
    player.Tap("BuyWindow/Buy");
    player.WaitUntilGone("BuyWindow");
    EXPECT_EQ(manager().data.gold, goldLeft + ResourceShopItem::Get(401)->gold);
    // The hero and the gold are paid in gems, 220 together, which is why the hero does not appear
    // in the gold sum above.
    EXPECT_EQ(manager().data.cash, 1000 - 150 - 70);
    ExpectInStepWithServer();
}

TEST_F(Shop, HeartsAndGoldBoughtWithGemsAtOnceEndAsTheServerHasThem)
{
    EnterShop();
    ScriptedPeer peer;
    // With the answers in reverse, the totals that arrive last belong to the earlier purchase. A
    // top bar that simply kept the latest arrival would lose the effect of the second one.
    AnswerInReverse(peer, "/shop", "/shop");
    player.Tap("HeartCounter");
    player.Tap("BuyHeartWindow/Buy");
    player.Back();
    TapOffer("Gold1");
    player.Tap("BuyWindow/Buy");

    ExpectTopBarInStepWithServer();
    // Checked against the prices as well, since the game and the server could also agree if one of
    // the purchases had never been made.
    EXPECT_EQ(ServerAccount().cash,
              1000 - ResourceShopItem::Get(Rules::PaidHeartItemId)->cashPrice - ResourceShopItem::Get(401)->cashPrice);
}

TEST_F(Shop, ExperienceForAHeroAtTheHighestLevelReadsMaxOnAnEmptyGaugeInItsPlainLook)
{
    EnterShop([](server::Account& account) {
        account.GetCard(Knight) = {Knight, 10, 3};
        account.offers[1] = {.itemId = 100, .unitId = Knight, .count = 7};
    });
    TapOffer("Daily1");
    for (const std::string entry : {"ShopList/Daily1", "BuyWindow/Mirror"})
    {
        const ShopItem& offer = *player.Find(entry).Get<ShopItem>();
        // With no next level the maximum is 0, so the fill cannot come from dividing value by
        // maximum, and 1 against 0 must not count as enough to upgrade. The fill and the look are
        // therefore checked separately below.
        EXPECT_EQ(std::pair(offer.expGauge->value(), offer.expGauge->maxValue()), std::pair(1, 0)) << entry;
        EXPECT_EQ(offer.expGauge->gauge->fillAmount, 0) << entry;
        EXPECT_EQ(offer.gaugeCond->value(), CardParts::Collecting) << entry;
        EXPECT_EQ(player.TextOf(entry + "/Exp"), L("MaxLevel")) << entry;
    }
    CheckScreen("buy-experience-highest-level");
}

TEST_F(Shop, WhatThePlayerCannotPayIsNotAskedFor)
{
    EnterShop([](server::Account& account) {
        // One gold short of the price of the first offer, the closest amount that must still be
        // refused.
        account.gold = account.offers[1].count * ResourceShopItem::Get(100)->price - 1;
    });
    ScriptedPeer peer;

    // The two offers are stopped at different points: this one by a toast, the next by a disabled
    // button in its window. Neither may send a request.
    player.Tap("Daily4");
    EXPECT_EQ(Toast(), L("NotEnoughMoney"));
    Buy("Daily1");
    EXPECT_FALSE(shop().buyConfirmPanel->buyButton->interactable);
    EXPECT_TRUE(peer.RequestsFor("/shop").empty());
}

TEST_F(Shop, TheWindowWaitsForALateAnswerAndStaysAfterARefusal)
{
    EnterShop();
    ScriptedPeer peer;
    // The answer takes two seconds, so the check after one second falls in the middle of the wait,
    // with the tap on Close already made.
    peer.Delay("/shop", 2);
    Buy("Daily1");
    player.Tap("BuyWindow/Close");
    RunFor(1);
    EXPECT_TRUE(player.IsVisible("LoadingPopup"));
    player.WaitUntilGone("LoadingPopup");
    player.Tap("CloseArea");

    peer.Refuse("/shop", 400, "Refusal_SoldOut");
    Buy("Daily2");
    EXPECT_EQ(Message(), L("BuyFailed") + "\n\n<size=24>" + L("Refusal_SoldOut") + "</size>");
    player.Tap("Popup/Ok");
    // After a refusal the window stays but can no longer buy. The offer itself must not be marked
    // as sold, since nothing was bought.
    EXPECT_FALSE(player.IsVisible("BuyWindow/Buy"));
    player.Tap("BuyWindow/Close");
    EXPECT_FALSE(player.IsVisible("Daily2/SoldOut"));
    ExpectInStepWithServer();
}

// The server carries the purchase out at once and its answer never comes. One that keeps keys is asked again under
// the same key past the deadline, and answers from its record; one that does not is never sent the purchase twice, and
// the player is told that it may have gone through, never that it failed.
TEST_F(Shop, APurchaseWhoseAnswerNeverComesIsBoughtOnceAndNeverToldFailed)
{
    EnterShop();
    const server::Account before = ServerAccount();
    ScriptedPeer peer;
    peer.Delay("/shop", 120);
    TapOffer("Gold1");
    player.Tap("BuyWindow/Buy");
    // This wait and the one of 20.5 seconds below stand on either side of the deadline: here the
    // loading popup is still up, there it is gone.
    RunFor(19);
    EXPECT_TRUE(player.IsVisible("LoadingPopup"));
    player.WaitUntilGone("BuyWindow", 10);
    EXPECT_EQ(Message(), "");
    const auto purchases = [&] {
        std::vector<HttpRequest> sent = peer.RequestsFor("/shop");
        // Other requests to the same path buy nothing, so only the POSTs are counted.
        std::erase_if(sent, [](const HttpRequest& request) { return request.method != "POST"; });
        return sent;
    };
    ASSERT_EQ(purchases().size(), 2u);
    // The shared key is what lets the server recognise the second request as a repeat instead of
    // selling twice.
    EXPECT_EQ(DealKey(purchases()[1]), DealKey(purchases()[0]));
    ExpectInStepWithServer();
    // One purchase is measured here, so that the end of the test can expect exactly two of them
    // without naming a price.
    const int goldPerPurchase = ServerAccount().gold - before.gold;
    const int cashPerPurchase = before.cash - ServerAccount().cash;
    EXPECT_GT(goldPerPurchase, 0);

    peer.HideDealKeys();
    // The host stays the same, but this has to follow HideDealKeys and come before the purchase,
    // which is then made as with a server that keeps no keys. The count of POSTs goes from two to
    // three, not four.
    Web::SetEndPoint(Session::Get().host, false);
    peer.Delay("/shop", 120);
    TapOffer("Gold1");
    player.Tap("BuyWindow/Buy");
    RunFor(20.5f);
    EXPECT_FALSE(player.IsVisible("LoadingPopup"));
    EXPECT_EQ(Message(), L("DealMayHaveGoneThrough"));
    CheckScreen("purchase-past-its-deadline");
    player.Tap("Popup/Ok");
    player.Tap("BuyWindow/Close");
    EXPECT_EQ(purchases().size(), 3u);
    // Leaves time for the game to read the account back, as the lost answer told it nothing about
    // the new totals.
    RunFor(1);
    ExpectInStepWithServer();
    EXPECT_EQ(ServerAccount().gold, before.gold + 2 * goldPerPurchase);
    EXPECT_EQ(ServerAccount().cash, before.cash - 2 * cashPerPurchase);
}

// With a server that ignores keys, the game cannot ask again, and reads back what the upgrade could have changed.
TEST_F(Shop, AfterAnUpgradeWhoseAnswerWasLostTheCardAndABoxOnItAreAsTheServerHasThem)
{
    // The knight is the only hero who can grow, so that the box's experience goes to him.
    EnterShop([](server::Account& account) {
        // The loop has to come first, because it raises the knight along with the others.
        for (server::Card& card : account.cards)
            card.level = Constants::UnitMaxLv;
        // The upgrade to level 4 leaves 4 of the 14 experience, so the check for more than 4 at
        // the end can only pass through the box.
        account.GetCard(Knight) = {Knight, 3, 14};
    });
    ScriptedPeer peer;
    peer.HideDealKeys();
    Web::SetEndPoint(Session::Get().host, false);
    peer.Delay("/card", 120);
    player.Tap("DeckTab");
    player.Tap("Slot0");
    player.Tap("CardPage/Upgrade");
    // The limit of 25 seconds has to be longer than the game's own deadline, after which the
    // message appears.
    player.WaitUntil([] { return Message() == L("DealMayHaveGoneThrough"); }, 25);
    EXPECT_EQ(ServerAccount().GetCard(Knight).level, 4) << "the server carried the upgrade out";
    player.Tap("Popup/Ok");
    RunFor(1);
    ExpectInStepWithServer();

    player.Tap("CardPage/Close");
    player.WaitUntilGone("CardPage");
    OpenShop();
    TapOffer("Box1");
    player.Tap("BuyWindow/Buy");
    player.WaitUntilVisible("BoxWindow");
    TapToResult();
    EXPECT_GT(ServerAccount().GetCard(Knight).exp, 4);
    ExpectInStepWithServer();
}

TEST_F(Shop, TheBackKeyWaitsForAPurchaseAndThenClosesItsResult)
{
    EnterShop();
    ScriptedPeer peer;
    // The first two presses fall into the wait, and must neither close the window nor ask to quit.
    // Only once the result has arrived does a press close it, and that same press must not raise
    // the quit question either.
    const auto pressBackWhileWaiting = [this] {
        player.Back();
        player.Back();
        EXPECT_EQ(Message(), "");
        player.WaitUntilVisible("CloseArea");
        player.Back();
        EXPECT_FALSE(player.IsVisible("BuyWindow"));
        EXPECT_EQ(Message(), "");
    };

    peer.Delay("/shop", 0.9f);
    Buy("Daily1");
    pressBackWhileWaiting();

    peer.Delay("/shop", 0.9f);
    TapOffer("Daily4");
    player.Tap("ExpWindow/Hero[1]");
    player.Tap("ExpWindow/Buy");
    pressBackWhileWaiting();
    ExpectInStepWithServer();
}

TEST_F(Shop, AQuestionClosesOnlyWhenItsOfferIsReplaced)
{
    EnterShop();
    for (const auto& [slot, window] : {std::pair{1, "BuyWindow"}, std::pair{4, "ExpWindow"}})
    {
        player.Tap(shop().dailyItems[slot]);
        // Fetching an unchanged offer must leave the question open. Only the changed count below
        // makes it a different offer, which closes the window because the player would be agreeing
        // to something no longer for sale.
        Await(lobby().FetchShop());
        EXPECT_TRUE(player.IsVisible(window));

        EditAccount([slot](server::Account& account) { account.offers[slot].count += 1; });
        Await(lobby().FetchShop());
        EXPECT_FALSE(player.IsVisible(window));
    }
}

TEST_F(Shop, AHeroWhoArrivesElsewhereSellsOutOnlyTheOfferOfThatHero)
{
    EnterShop([](server::Account& account) { account.offers[5] = {.itemId = 200, .unitId = UnownedHero}; });
    manager().AddCard({UnownedHero, 1, 0});
    EXPECT_TRUE(player.IsVisible("Daily5/SoldOut"));
    EXPECT_FALSE(player.IsVisible("Daily1/SoldOut"));

    // The slot that held the hero now holds experience, so both marks that belonged to the hero
    // have to be cleared when the view is filled again.
    manager().currentShop.dailyItems[5] = {.itemId = 110, .count = 5};
    shop().Reload();
    EXPECT_FALSE(player.IsVisible("Daily5/SoldOut"));
    EXPECT_FALSE(player.IsVisible("Daily5/NewTag"));
}

TEST_F(Shop, TheSectionsCloseUpOverOffersThatTheTablesLack)
{
    EnterShop();
    // The first number is how many leading offers stay known. It has to fall from pass to pass,
    // because spoiled slots are not restored. Four offers put the boxes at -920 and three at -600,
    // so the second row takes 320; with none the whole area goes. At -920 the links sit at -3040
    // and the content is 3240 high.
    for (const auto& [known, boxY] : {std::pair{4, -920.f}, std::pair{3, -600.f}, std::pair{0, 0.f}})
    {
        for (int slot = known; slot < 6; ++slot)
            manager().currentShop.dailyItems[slot].itemId = 999;
        shop().Reload();
        EXPECT_EQ(shop().dailyArea->IsActive(), known > 0);
        EXPECT_EQ(shop().boxArea->anchoredPosition.y, boxY);
        EXPECT_EQ(shop().LinkArea->anchoredPosition.y, boxY - 2120);
        EXPECT_EQ(shop().layoutContent->size().y, 2320 - boxY);
    }
}

TEST_F(Shop, ANewDayRestocksAndIsMarkedAsNew)
{
    EnterShop();
    Buy("Daily0");
    player.Tap("CloseArea");
    // Leaving the tab and coming back is what shows that the offers, once seen, no longer count as
    // new.
    player.Tap("HomeTab");
    RunFor(1);
    OpenShop();
    EXPECT_FALSE(player.IsVisible("NewOffers"));

    player.Tap("HomeTab");
    AdvanceClock(TimeSpan::FromDays(1));
    RunFor(1);
    OpenShop();
    EXPECT_TRUE(player.IsVisible("NewOffers"));
    EXPECT_FALSE(player.IsVisible("Daily0/SoldOut"));
}

TEST_F(Shop, CountdownsShowTheirTwoLargestUnits)
{
    LogIn();
    // 3570 seconds are 59 minutes and 30 seconds. Hours do not turn into days here, so 51 hours
    // stay 51, and a time already past reads as zero instead of going negative.
    for (const auto& [seconds, text] : {std::pair{3570, "59m 30s"}, std::pair{3600, "1h 0m"},
                                        std::pair{51 * 3600, "51h 0m"}, std::pair{-90, "0m 0s"}})
        EXPECT_EQ(DurationText(TimeSpan::FromSeconds(seconds)), text);
}

TEST_F(Shop, OnlyTheSecondBoxCountsDownInDays)
{
    EnterShop();
    ShopResponseModel& shop = manager().currentShop;
    // The extra half minute keeps the text at 30 minutes although a little time passes before it
    // is read. The same holds below, where 51 hours read as 2 days and 3 hours.
    shop.nextRefreshTime = (DateTime::Now() + TimeSpan::FromMinutes(26 * 60 + 30.5)).ToIso();
    shop.nextBox2FreeTime = (DateTime::Now() + TimeSpan::FromMinutes(51 * 60 + 30.5)).ToIso();
    for (const int tier : {1, 2})
        shop.dailyItems.at(*GachaItem::FreeSlotOf(tier)).soldOut = true;
    Step();
    EXPECT_EQ(player.TextOf("DailyClock/Time"), L("TimeLeft") + ": 26h 30m");
    player.ScrollTo("Box0/FreeAfter");
    EXPECT_EQ(player.TextOf("Box0/FreeAfter"), L("FreeGet") + ": 26h 30m");
    player.ScrollTo("Box1/FreeAfter");
    EXPECT_EQ(player.TextOf("Box1/FreeAfter"), L("FreeGet") + ": 2d 3h");
    CheckScreen("shop-free-countdowns");
}

TEST_F(Shop, TheGoldCounterShowsTheGoldOffersAndTheTabTheTop)
{
    EnterLobby();
    player.Tap("GoldCounter");
    RunFor(1);
    EXPECT_TRUE(player.CanTap("Gold0"));
    // The list stops a screen's height, bars included, above its end.
    EXPECT_EQ(shop().layoutContent->size().y, 3240);
    EXPECT_EQ(shop().layoutContent->anchoredPosition.y, 3240 - shop().node().size().y);
    player.ScrollTo("Odds");
    player.Tap("Odds");
    EXPECT_THAT(Application::openedAddresses(), testing::ElementsAre(testing::EndsWith("box-odds")));

    // The list was left near its end, so finding the first offer within reach shows that the tab
    // starts from the top again.
    player.Tap("HomeTab");
    RunFor(1);
    OpenShop();
    EXPECT_TRUE(player.CanTap("Daily0"));
}

TEST_F(Shop, TheListTakesNoDragWhileItMovesBackToTheTop)
{
    EnterLobby();
    OpenShop();
    player.ScrollTo("Odds");
    player.Tap("HomeTab");
    RunFor(1);
    // If the list had already gone back to the top, there would be no move to watch and the checks
    // below would prove nothing.
    ASSERT_GT(shop().layoutContent->anchoredPosition.y, 0);

    player.Tap("ShopTab");
    RunFor(0.1f);
    EXPECT_FALSE(shop().scrollView->enabled()) << "on its way";
    RunFor(1);
    EXPECT_TRUE(shop().scrollView->enabled());
    EXPECT_EQ(shop().layoutContent->anchoredPosition.y, 0);

    // A move cut short by another gives the list back when the second arrives.
    player.Tap("GoldCounter");
    RunFor(0.1f);
    player.Tap("GoldCounter");
    RunFor(0.1f);
    EXPECT_FALSE(shop().scrollView->enabled());
    RunFor(1);
    EXPECT_TRUE(shop().scrollView->enabled());
}

TEST_F(Shop, ABoxTakesItsFreeOpeningThenAKeyThenItsPriceAndTheFourthIsUpgraded)
{
    EnterShop([](server::Account& account) { account.boxes[1].keys = 1; });
    for (const char* price : {"Free", "x1", "40", "40"})
    {
        // Read before the purchase, because buying changes it. The stack goes 0, 1, 2, 3 over the
        // four passes, so the last one is the upgraded box with 300~600 gold instead of 150~300,
        // and afterwards it is back at 0.
        const bool isFourth = ServerAccount().boxes[1].stack == 3;
        TapOffer("Box1");
        EXPECT_EQ(player.TextOf("BuyWindow/Buy"), price);
        EXPECT_EQ(player.TextOf("GoldInside/Figure"), isFourth ? "300~600" : "150~300");
        EXPECT_EQ(player.IsVisible("Doubled"), isFourth);
        player.Tap("BuyWindow/Buy");
        player.WaitUntilVisible("BoxWindow");
        TapToResult();
        player.Tap("BoxWindow/Done");
        // Some openings leave a question behind, depending on what was drawn, and it has to be
        // answered before the next pass taps the shop.
        if (!Message().empty())
            player.Tap("Popup/No");
        ExpectInStepWithServer();
    }
    EXPECT_EQ(ServerAccount().boxes[1].stack, 0);
    // Eleven characters reach just past the days, which leaves out the part that changes as time
    // passes.
    EXPECT_EQ(player.TextOf("Box1/FreeAfter").substr(0, 11), "Free in: 2d");
    EXPECT_TRUE(shop().IsGachaFree(1));
}

TEST_F(Shop, OnlyTheFirstKindOfNewKeysFlies)
{
    EnterShop([](server::Account& account) { account.boxes[0].keys = 5; });
    const GetMoneyEffect& burst = *BottomPanel::Instance->shopBoxKeyEffect;
    EXPECT_EQ(burst.node().childCount(), 1) << "keys that were there from the start do not fly";

    // The first amount is unchanged at 5, the second brings 2 new keys and the third 3. Only the 2
    // fly, so the count is 3 and not 6.
    manager().SetGachaKey(5, 2, 3);
    EXPECT_EQ(burst.node().childCount(), 1 + 2);
    EXPECT_EQ(burst.prefab->sprite, SimpleAssetDB::GetSprite("ShopItem_301_Key"));
}

TEST_F(Shop, HeartsArePaidForOnceHoweverOftenThePlayerTaps)
{
    EnterShop();
    ScriptedPeer peer;
    player.Tap("HeartCounter");
    peer.Disconnect("/shop");
    player.Tap("BuyHeartWindow/Buy");
    RunFor(0.3f);
    // A failed purchase must give no hearts. The popup is closed only if there is one, so the test
    // does not depend on the message being up by now.
    EXPECT_EQ(manager().data.heart, 20);
    if (!Message().empty())
        player.Tap("Popup/Ok");

    peer.Delay("/shop", 0.8f);
    player.Tap("BuyHeartWindow/Buy");
    player.Tap("BuyHeartWindow/Buy");
    player.WaitUntilGone("BuyHeartWindow");
    EXPECT_EQ(Toast(), "You gained 20 hearts.");
    // One purchase costs 15 gems. Had the second tap bought again, or the failed try been charged,
    // 970 or less would be left.
    EXPECT_EQ(manager().data.cash, 985);
    ExpectInStepWithServer();
}

TEST_F(Shop, AnAdvertRefillsHeartsWhileRefillsAreLeft)
{
    EnterShop([](server::Account& account) { account.remainAdHeart = 1; });
    player.Tap("HeartCounter");
    player.Tap("BuyHeartWindow/Watch");
    player.WaitUntilVisible("AdvertDone");
    player.Tap("AdvertDone");
    player.WaitUntilGone("BuyHeartWindow");
    EXPECT_EQ(manager().data.heart, 25);
    ExpectInStepWithServer();

    // The window is opened again because it closed after the refill, and only now shows that the
    // single one left has been used.
    player.Tap("HeartCounter");
    EXPECT_EQ(player.TextOf("BuyHeartWindow/Remain"), "Left today: 0");
    EXPECT_FALSE(player.Find("BuyHeartWindow/Watch").Get<Button>()->interactable);
}

} // namespace
} // namespace ox
