/*
 * Checks the smith's offer of three items and the window for choosing three items from a pool. The
 * smith tests open the window directly and follow an offer through the saved run: it is stored as
 * soon as the window shows, replaced by a reroll, and turned into a craft result when an item is
 * taken. Several tests swap the item table for a small one, so that tiers and families are known
 * beforehand.
 */
#include "battle/flow/windows/RandomItemPanel.h"
#include "battle/flow/windows/SelectItemPanel.h"
#include "battle/flow/windows/WindowFixture.h"
#include "foundations/data/ResourceBuilding.h"

#include <set>

namespace ox
{
namespace
{

class Smith : public WindowFixture
{
protected:
    static RandomItemPanel& smith() { return *hud().randomItemPanel; }

    // Reads the offer from the save and not from the window, so it is available while the reels
    // are still turning. The order is that of the reels.
    static std::vector<int> SavedOffer()
    {
        std::vector<int> ids;
        for (const SaveItemData& item : Saved().craftPopupData.items)
            ids.push_back(item.id);
        return ids;
    }

    // The ok button becomes usable only when the reels have stopped; taps before that are lost.
    void WaitForReels()
    {
        player.WaitUntil([] { return smith().okButton->interactable; });
    }
};

TEST_F(Smith, ReelsStopInTurnAndOnlyAChosenItemIsTaken)
{
    smith().Show(1);
    EXPECT_FALSE(player.IsVisible("Smith/Reroll"));
    // With no reroll button beside it, the ok button stands in the middle, at x = 0.
    EXPECT_EQ(smith().okButton->node().anchoredPosition, Vec2(0, 345));
    // Each wait starts where the last one ended, so the gaps of 2, 1 and 1 seconds mean that the
    // reels stop 2, 3 and 4 seconds after opening.
    for (int reel = 0; reel < 3; ++reel)
        EXPECT_NEAR(SecondsUntil([&] { return smith().buttons[reel]->interactable; }), reel == 0 ? 2 : 1, 0.05);

    // Nothing is chosen yet, so Take must show the hint and leave the window open.
    player.Tap("Smith/Take");
    ASSERT_TRUE(player.IsVisible("Smith/Hint"));

    // Copied before the item is taken, because taking it closes the saved offer.
    const std::vector<int> offer = SavedOffer();
    player.Tap("Smith/Reel1");
    EXPECT_EQ(player.TextOf("Smith/Card/Name"), ResourceItem::Get(offer[1])->name());
    player.Tap("Smith/Take");

    EXPECT_FALSE(smith().IsActive());
    EXPECT_FALSE(game().popupDisplayed);
    const SaveGameData saved = Saved();
    EXPECT_FALSE(saved.craftPopupData.saved);
    ASSERT_EQ(saved.gameCompleteRequestModel.craftResults.size(), 1u);
    const auto& result = saved.gameCompleteRequestModel.craftResults[0];
    EXPECT_EQ((std::vector{result.item1, result.item2, result.item3}), offer);
    EXPECT_EQ(result.selectedItem, offer[1]);
}

TEST_F(Smith, ARerolledOfferSurvivesARestartWithItsOptionsAndCount)
{
    // All these ids end in 0 and so are tier 1. Eight families leave room for a reroll to differ
    // from the first offer.
    KeepOnlyItems({100, 110, 120, 130, 140, 150, 160, 170});
    smith().ShowImpl(1, 2, -1, true);
    WaitForReels();
    const std::string first = ToJson(Saved().craftPopupData.items);
    player.Tap("Smith/Reroll");
    // The first tap sets the reels turning and leaves 1 of 2 rerolls; this one falls while they
    // turn and must not count.
    player.Tap("Smith/Reroll");
    const SaveCraftPopup rerolled = Saved().craftPopupData;
    EXPECT_NE(ToJson(rerolled.items), first);
    EXPECT_EQ(rerolled.remainRerollCount, 1) << "a tap on turning reels spends nothing";

    Runs::RestartAndResume(*this);
    WaitForReels();
    // Comparing the JSON covers the random options and the count as well as the ids, so an offer
    // drawn afresh on resuming would fail.
    EXPECT_EQ(ToJson(Saved().craftPopupData), ToJson(rerolled));
    EXPECT_EQ(player.TextOf("Smith/Reroll"), "Reroll 1/2");

    player.Tap("Smith/Reroll");
    WaitForReels();
    EXPECT_FALSE(smith().reRollButton->interactable);
    // Kept from before the choice, so that the options of the item received can be matched with
    // those that were offered.
    const SaveItemData last = Saved().craftPopupData.items[2];
    player.Tap("Smith/Reel2");
    player.Tap("Smith/Take");

    ASSERT_EQ(Saved().items.size(), 1u);
    EXPECT_EQ(Saved().items[0].id, last.id);
    EXPECT_EQ(ToJson(Saved().items[0].options), ToJson(last.options));
    EXPECT_EQ(game().gameCompleteRequestModel.craftResults.at(0).reRollCount, 2);
}

TEST_F(Smith, OffersThreeFamiliesOfItsTier)
{
    // The draw is random, so each tier gets 20 visits. The family is the id without its last
    // digit: 171 belongs to family 17.
    for (int visit = 0; visit < 60; ++visit)
    {
        const int tier = visit % 3 + 1;
        smith().Show(tier);
        std::set<int> families;
        for (const int id : SavedOffer())
        {
            families.insert(id / 10);
            EXPECT_EQ(ResourceItem::Get(id)->tier, tier);
        }
        EXPECT_EQ(families.size(), 3u);
    }
}

TEST_F(Smith, BuildingsGrantRerollsAndAChanceOfTheNextTier)
{
    manager().SetBuildingLevels(std::vector<int>(manager().data.buildings.size(), ResourceBuilding::MaxLevel));
    const int percent = manager().GetBuildingEffect("WeaponUp", 0);
    // The tolerance below is 3 points, so a chance above 5 makes sure that a smith who never
    // raises a tier fails the test.
    ASSERT_GT(percent, 5);

    constexpr int Draws = 4000;
    int raised = 0;
    for (int draw = 0; draw < Draws; ++draw)
    {
        // Adds 0 when tier 2 stays and 1 when it becomes 3, so the sum counts the raised draws.
        // Over 4000 draws the standard error is at most about 0.8 points, well within the
        // tolerance. Tier 3 is the top and must stay.
        raised += RandomItemPanel::GetItemTier(2) - 2;
        ASSERT_EQ(RandomItemPanel::GetItemTier(3), 3);
    }
    EXPECT_NEAR(100.0 * raised / Draws, percent, 3);

    smith().Show(1);
    EXPECT_TRUE(player.IsVisible("Smith/Reroll"));
    EXPECT_EQ(Saved().craftPopupData.remainRerollCount, manager().GetBuildingEffect("RerollCount", 0));
}

TEST_F(Smith, MakesDoWithTheItemsThatExist)
{
    // Item 100 is tier 1, so tier 2 has nothing to offer and the window stays shut. At tier 1 the
    // same item fills all three reels, as the rule of three families cannot be met.
    KeepOnlyItems({100});
    smith().Show(2);
    EXPECT_FALSE(smith().IsActive());

    smith().Show(1);
    EXPECT_EQ(SavedOffer(), (std::vector{100, 100, 100}));
}

using ItemChoice = WindowFixture;

TEST_F(ItemChoice, HandsBackExactlyThreeAndForgetsThemAfterwards)
{
    const std::vector<ItemPtr> pool = MakeItems({100, 111, 122, 133, 160, 171});
    std::vector<ItemPtr> chosen;
    const Callback<std::vector<ItemPtr>> keep{game(), [&](std::vector<ItemPtr> items) { chosen = std::move(items); }};

    hud().ShowItemChoice(pool, keep);
    // Two cards are not enough, so Confirm answers with a toast and the choice stays open.
    for (const char* card : {"Choice5", "Choice1", "Confirm"})
        player.Tap(std::string("ItemChoice/") + card);
    ExpectToast("Pick3Item");
    player.Tap("ItemChoice/Choice0");
    // Choice0 was the third card, so this fourth one is refused and not swapped in.
    player.Tap("ItemChoice/Choice3");
    ExpectToast("OnlyPick3Item");
    // Tapping Choice1 again lets it go and makes room for Choice3. The result comes in the order
    // of the pool (0, 3, 5), not in that of the taps (5, 0, 3).
    for (const char* card : {"Choice1", "Choice3", "Confirm"})
        player.Tap(std::string("ItemChoice/") + card);
    EXPECT_EQ(chosen, (std::vector{pool[0], pool[3], pool[5]}));
    EXPECT_FALSE(game().popupDisplayed);

    // Opened again with four items, the window must have dropped the old count and hidden the
    // cards that only the six needed.
    hud().ShowItemChoice(MakeItems({100, 110, 120, 130}), keep);
    EXPECT_EQ(player.TextOf("ItemChoice/Count"), "0/3");
    EXPECT_FALSE(player.IsVisible("ItemChoice/Choice4"));
}

} // namespace
} // namespace ox
