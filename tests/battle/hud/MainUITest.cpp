/*
 * Checks the main display of the battle scene: the shop buttons, selling by dragging on to the
 * stage bar, the two camera views with their start buttons, and the signs and reward lines. The
 * constructor begins a run in its first preparation with 7 gold, when heroes alone are for sale.
 * Tests that buy items or slots call ReloadButtons(true) first, which opens those two shops
 * without a battle. Actions go through taps or the display, and their results are read from the
 * game state as well as from the texts shown.
 */
#include "battle/board/DragUnit.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/items/ItemUnit.h"
#include "battle/hud/HudFixture.h"
#include "foundations/common/Colors.h"
#include "foundations/data/ResourceItem.h"

namespace ox
{
namespace
{

class MainUITest : public HudFixture
{
public:
    MainUITest() { Begin(); }

    static constexpr Vec2 OverStageBar{360, 220};
};

TEST_F(MainUITest, OnlyHeroesAreForSaleBeforeTheFirstBattle)
{
    // Enough for either purchase, so a refusal cannot come from a lack of gold.
    game().SetGold(50);
    player.Tap("RandomItem");
    player.Tap("UpgradeSlot");
    // Emitting the click goes round the locked button and shows that the handler itself refuses
    // too.
    hud().randomItemButton->onClick.Emit();
    hud().upgradeSlotButton->onClick.Emit();
    EXPECT_EQ(game().gold(), 50);
    EXPECT_FALSE(player.IsVisible(hud().randomItemCost));
    EXPECT_FALSE(player.IsVisible(hud().upgradeSlotCost));

    player.Tap("RandomHero");
    // A hero costs 3: 50 - 3 = 47.
    EXPECT_EQ(player.TextOf(hud().goldText), "47");
    EXPECT_EQ(player.TextOf(hud().unitCountText), "1/3");
}

TEST_F(MainUITest, SlotsGetDearerUpToTwentyAndAnEmptyOneIsMarked)
{
    game().SetGold(100);
    hud().ReloadButtons(true);
    // The price rises by 5 with each slot and stays at 20. The five purchases take 70 of the 100
    // gold and lift the places from 3 to 8.
    for (const int price : {5, 10, 15, 20, 20})
    {
        const int before = game().gold();
        EXPECT_EQ(player.TextOf(hud().upgradeSlotCost), std::to_string(price));
        player.Tap("UpgradeSlot");
        EXPECT_EQ(before - game().gold(), price);
    }
    EXPECT_EQ(hud().unitCountText->text, "<color=#ff1111>0</color>/8");
}

TEST_F(MainUITest, WhatCannotBePaidIsRedAndRefused)
{
    hud().ReloadButtons(true);
    // The gold changes after the buttons were loaded, so the colours have to follow it without
    // another reload. 5 gold just pays for the first slot, which stays white, but not for an item
    // at 10.
    game().SetGold(5);
    EXPECT_EQ(hud().randomItemCost->color, Colors::red);
    EXPECT_EQ(hud().upgradeSlotCost->color, Colors::white);

    player.Tap("RandomItem");
    player.Wait(0.4f);
    EXPECT_EQ(game().gold(), 5);
    EXPECT_TRUE(player.FindText(L("NotEnoughSilver")));
}

TEST_F(MainUITest, AFullBenchRefusesAHeroForFree)
{
    // Swords fill the bench until no cell is free. The 7 gold would pay for a hero, so the refusal
    // below is due to the full bench.
    while (game().waitingGrid->GetEmptyPos() != NoCell)
        game().GetItem(Sword);
    player.Tap("RandomHero");
    player.Wait(0.4f);

    EXPECT_EQ(game().gold(), 7);
    EXPECT_TRUE(player.FindText(L("FieldSlotFull")));
}

TEST_F(MainUITest, ABoughtItemIsPaidForAndQueuesBehindAFullBench)
{
    while (game().waitingGrid->GetEmptyPos() != NoCell)
        game().GetItem(Sword);
    hud().ReloadButtons(true);
    // Buys until an item waits in the queue and gives up after 20 tries. Gold is put back to
    // exactly 10 each time, so the 0 at the end shows that the last item was paid for.
    for (int tries = 0; tries < 20 && game().itemQueue().empty(); ++tries)
    {
        game().SetGold(10);
        player.Tap("RandomItem");
    }
    EXPECT_EQ(game().itemQueue().size(), 1u);
    EXPECT_EQ(game().gold(), 0);
}

TEST_F(MainUITest, TheStageBarBuysHeroesButNoItems)
{
    AddHero(Knight);
    GameUnit& hero = AddHero(Duelist, 3);
    const ItemUnit& item = *game().GetItem(Sword);
    player.Wait(0.5f);

    player.Press(PointOn(item));
    player.MoveTo(OverStageBar);
    // Makes sure that the item is really being dragged; without that, the missing sell area would
    // prove nothing.
    ASSERT_NE(hud().dragUnit(), nullptr);
    EXPECT_FALSE(player.IsVisible("SellArea"));
    player.Release();

    player.Press(PointOn(hero));
    player.MoveTo(OverStageBar);
    EXPECT_EQ(player.TextOf("SellPrice"), "+8");
    CheckScreen("hud-sell");
    // Leaving the bar takes the offer back and returning renews it. The sale happens on release: 7
    // + 8 = 15.
    player.MoveTo(Vec2(360, 700));
    EXPECT_FALSE(player.IsVisible("SellArea"));
    player.MoveTo(OverStageBar);
    player.Release();
    EXPECT_EQ(game().gold(), 15);
    EXPECT_FALSE(player.IsVisible("SellArea"));
}

TEST_F(MainUITest, LosingTheFocusPutsADraggedHeroBack)
{
    AddHero(Knight);
    GameUnit& hero = AddHero(Duelist);
    // Noted before the press, because dragging moves the hero.
    const Vec2 home = hero.pos();
    player.Press(PointOn(hero));
    player.MoveTo(OverStageBar);
    // The finger is still down over the stage bar, where a release would sell the hero. Losing the
    // focus has to end the drag without a sale.
    Input::PostFocus(false);
    player.Wait(0.1f);

    EXPECT_EQ(hero.pos(), home);
    EXPECT_EQ(game().gold(), 7);
    EXPECT_FALSE(player.IsVisible("SellArea"));
}

TEST_F(MainUITest, TheBattleViewHasAStartButtonOfItsOwn)
{
    AddHero(Knight);
    EXPECT_FALSE(player.CanTap("SubStart"));

    SwipeTo(MainUI::BattleView);
    EXPECT_FALSE(player.IsVisible(hud().startButton));
    EXPECT_TRUE(player.IsVisible(hud().goldText));

    player.Tap("SubStart");
    player.Wait(0.3f);
    EXPECT_TRUE(game().isStageStarted());
    EXPECT_FALSE(player.IsVisible("SubStart"));
}

TEST_F(MainUITest, TheBoardComesBackAfterAStageEvenWhenTheCameraIsStoppedOnItsWay)
{
    GameUnit& hero = AddHero(Knight);
    player.Tap(hud().startButton);
    player.Wait(1);
    KillEnemies();
    // The view counts as changed while the camera is still on its way, and heroes stay locked
    // until it arrives.
    player.WaitUntil([] { return hud().camPosition() == MainUI::PreparationView; });
    EXPECT_FALSE(hero.dragUnit->draggable);

    // This touch stops the camera in mid-flight. The board has to be unlocked then as well, or
    // heroes, camera and start button would stay blocked.
    hud().OnTouch(TouchPhase::Began, Vec2(0), 0);
    player.Wait(0.1f);
    EXPECT_TRUE(hero.dragUnit->draggable);
    EXPECT_TRUE(game().touchCamera->enabled());
    EXPECT_TRUE(hud().startButton->interactable);
}

TEST_F(MainUITest, ASkippedCameraChangeHandsTheBoardBackAtOnce)
{
    hud().SetCamPosition(MainUI::BattleView, true);
    hud().HandleStageStarted();
    // The flag holds for one stage end: HandleStageEnd clears it, leaves the camera in the battle
    // view and frees the start button there.
    game().skipCamChange = true;
    hud().HandleStageEnd(true, 5);
    player.Wait(0.4f);

    EXPECT_FALSE(game().skipCamChange);
    EXPECT_EQ(hud().camPosition(), MainUI::BattleView);
    EXPECT_TRUE(player.CanTap("SubStart"));
}

TEST_F(MainUITest, TheFieldViewButtonStaysUnderTheFingerWhileTheStageBarLeaves)
{
    // The finger stays down until the release below. Were the button to slide away with the stage
    // bar, the hold would be lost.
    player.Press("FieldView");
    player.Wait(1);
    EXPECT_FALSE(player.IsVisible("StageText"));
    EXPECT_FALSE(player.IsVisible("SubStart"));

    player.Release();
    player.Wait(1);
    EXPECT_TRUE(player.CanTap(hud().startButton));
}

TEST_F(MainUITest, TheOvertimeSignSurvivesAQuickChangeOfMind)
{
    // Three calls without a frame between them, of which the last has to win. The wait gives a
    // leftover of the hiding in the middle time to take the sign away, if there were one.
    hud().ShowOvertime(true);
    hud().ShowOvertime(false);
    hud().ShowOvertime(true);
    player.Wait(0.5f);
    EXPECT_TRUE(player.IsVisible("Overtime"));

    hud().ShowOvertime(false);
    player.Wait(0.5f);
    EXPECT_FALSE(hud().overtimePanel->IsActive());
}

TEST_F(MainUITest, RewardLinesComeOneAfterAnother)
{
    const ResourceItem* sword = ResourceItem::Get(Sword);
    hud().ShowItemReward({sword, sword}, true);
    // After 0.8 seconds the first line is there and the second is not; half a second later the
    // second has come. Two items make no third line.
    player.Wait(0.8f);
    EXPECT_TRUE(player.IsVisible("ItemReward0"));
    EXPECT_FALSE(player.IsVisible("ItemReward1"));
    player.Wait(0.5f);
    EXPECT_TRUE(player.IsVisible("ItemReward1"));
    EXPECT_FALSE(player.IsVisible("ItemReward2"));
}

} // namespace
} // namespace ox
