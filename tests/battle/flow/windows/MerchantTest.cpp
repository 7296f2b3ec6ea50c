/*
 * Visits the merchant and checks his choice of wares, buying, adverts and the record of the visit.
 * Fixed offers are passed as a MerchantResult, while a tier as argument lets the panel draw wares
 * itself. Wares react to taps after the opening animation, so most tests wait until the confirm
 * button is usable. Restarts in the middle of a visit prove that sold and missing rows are
 * restored from the record.
 */
#include "battle/flow/windows/MerchantItem.h"
#include "battle/flow/windows/MerchantPanel.h"
#include "battle/flow/windows/WindowFixture.h"
#include "foundations/common/Colors.h"
#include "foundations/ui/displays/ImageTextPair.h"

#include <set>

namespace ox
{
namespace
{

class Merchant : public WindowFixture
{
protected:
    static MerchantPanel& merchant() { return *hud().merchantPanel; }
    static MerchantItem& row(int idx) { return *merchant().items[idx]; }

    void Visit(const MerchantPanel::MerchantResult& offer, int gold)
    {
        game().SetGold(gold);
        merchant().Show(offer);
        WaitUntilOpen();
    }

    void WaitUntilOpen()
    {
        player.WaitUntil([] { return merchant().IsActive() && merchant().confirmButton->interactable; });
    }
};

TEST_F(Merchant, OffersWhatTheRunCouldPayForAndKeepsHisRules)
{
    struct Case
    {
        int maxTier, gold, stage;
        std::set<int> tiers;
        int lastTier;
    };
    // Gold caps the tiers as well as maxTier does: 9 allows the first, 19 the second and 20 the
    // third. The last row has a tier of its own, 2 at stage 16 and 1 in the other cases.
    const Case cases[] = {
        {3, 9, 6, {1}, 1}, {1, 50, 6, {1}, 1}, {3, 19, 6, {1, 2}, 1}, {2, 50, 11, {1, 2}, 1}, {3, 20, 16, {1, 2, 3}, 2},
    };
    game().ForceSetLife(1, false);
    int adRows = 0;
    for (const auto& [maxTier, gold, stage, tiers, lastTier] : cases)
    {
        SCOPED_TRACE(Format("tier {0}, {1} gold", maxTier, gold));
        game().SetGold(gold);
        game().SetStage(stage);
        std::set<int> seen;
        // Wares are drawn at random; a hundred visits make it all but certain that each allowed
        // tier turns up, as the exact comparison of sets needs.
        for (int visit = 0; visit < 100; ++visit)
        {
            merchant().Show(maxTier);
            seen.insert({row(0).resItem->tier, row(1).resItem->tier});
            EXPECT_EQ(row(2).resItem->tier, lastTier);
            int heals = 0;
            for (const Ref<MerchantItem>& ware : merchant().items)
            {
                EXPECT_FALSE(ware->resItem->HasValue("Food"));
                // Gold may be a ware when it is paid for by an advert, but not when it is sold for
                // gold.
                EXPECT_TRUE(ware->isAd() || !ware->resItem->HasValue("Gold"));
                heals += ware->resItem->HasValue("Heal");
                adRows += ware->isAd();
            }
            EXPECT_LE(heals, 1);
        }
        EXPECT_EQ(seen, tiers);
    }
    // Counted over all 500 visits, so the advert row comes once and not once per visit.
    EXPECT_EQ(adRows, 1);
}

TEST_F(Merchant, SellsEachRowOnceAndReportsTheVisitOnce)
{
    game().SetGold(24);
    merchant().Show({.item1 = 101, .item2 = 112, .item3 = 120});
    EXPECT_NEAR(SecondsUntil([] { return merchant().confirmButton->interactable; }), 2.2, 0.05);

    player.Tap("Ware0/Buy");
    // The first ware costs 10 of the 24. The second now costs more than the remaining 14 and turns
    // red, while the third can still be paid.
    EXPECT_EQ(player.TextOf("Merchant/Purse"), "14");
    EXPECT_EQ(row(1).pricePair->text->color, Colors::red);
    EXPECT_EQ(row(2).pricePair->text->color, Colors::white);
    player.Tap("Ware1/Buy");
    ExpectToast("NotEnoughSilver");
    EXPECT_FALSE(player.CanTap("Ware0/Buy"));
    // Calls the handler directly, past the disabled button: a row that is sold must not be charged
    // twice.
    merchant().OnBuyItem(0);

    Runs::RestartAndResume(*this);
    WaitUntilOpen();
    EXPECT_TRUE(player.IsVisible("Ware0/Stamp"));
    player.Tap("Merchant/Leave");
    // A second close and a late purchase after leaving must change nothing; otherwise the gold or
    // the single report below would differ.
    merchant().Close();
    merchant().OnBuyItem(2);

    EXPECT_EQ(game().gold(), 14);
    const SaveGameData saved = Saved();
    EXPECT_FALSE(saved.merchantPopupData.saved);
    ASSERT_EQ(saved.items.size(), 1u);
    EXPECT_EQ(saved.items[0].id, 101);
    EXPECT_EQ(ToJson(saved.gameCompleteRequestModel.merchantResults),
              R"([{"item1":101,"item2":112,"item3":120,"buy1":true,"buy2":false,"buy3":false,"hasAd":false}])");
}

TEST_F(Merchant, TheFreeRowCostsAWholeAdvert)
{
    Visit({.item1 = 100, .item2 = 110, .item3 = 10020, .hasAd = true}, 0);
    player.Tap("Ware2/Watch");
    SkipAdvert();
    // A skipped advert pays nothing and leaves the row open, so it can be watched again below.
    EXPECT_EQ(game().gold(), 0);

    player.Tap("Ware2/Watch");
    WatchAdvert();
    EXPECT_EQ(game().gold(), ResourceItem::Get(10020)->GetValueInt("Gold"));
    EXPECT_TRUE(Saved().merchantPopupData.data.buy3);
    EXPECT_TRUE(Saved().merchantPopupData.data.hasAd);
}

TEST_F(Merchant, StepsAsideForAHealWithoutUncoveringTheBoard)
{
    game().ForceSetLife(1, false);
    Visit({.item1 = 10001, .item2 = 110, .item3 = 120}, 20);
    player.Tap("Ware0/Buy");
    RunFor(1);
    EXPECT_EQ(game().life(), 2);
    // The panel is invisible during the heal but still has to block taps, or a battle could start
    // behind it.
    EXPECT_EQ(merchant().canvasGroup->alpha, 0);
    EXPECT_FALSE(player.CanTap(hud().startButton));
    // Measured after the second already spent above, so the panel is usable again nearly two
    // seconds after the purchase.
    EXPECT_NEAR(SecondsUntil([&] { return player.CanTap("Merchant/Leave"); }), 0.9, 0.1);
}

TEST_F(Merchant, LeavesOutARowThatNothingFits)
{
    // With one item in the table and no advert allowed, just one row can be filled. It is the last
    // one, and the first stays hidden even after the restart.
    KeepOnlyItems({101});
    game().SetGold(0);
    game().SetStage(16);
    merchant().canAd = false;
    merchant().Show(1);

    Runs::RestartAndResume(*this);
    WaitUntilOpen();
    EXPECT_FALSE(player.IsVisible("Ware0"));
    EXPECT_TRUE(player.CanTap("Ware2/Buy"));
}

} // namespace
} // namespace ox
