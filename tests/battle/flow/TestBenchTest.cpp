/*
 * Drives the developers' test bench by keys and checks that it places, changes, fights and
 * restores units without touching the saved run. Most keys act on the cell under the pointer, so
 * PressOver moves there before pressing. SetDevelopmentMode has to come first; the last test
 * leaves it out and expects the same calls to do nothing.
 */
#include "RunFixture.h"

#include "battle/board/grid/GridObject.h"
#include "engine/graphics/Camera.h"
#include "foundations/data/ResourceItem.h"

namespace ox
{
namespace
{

class TestBenchTest : public RunFixture
{
public:
    void PressOver(Vec2Int cell, Key key)
    {
        // Cells are known in world space and the pointer in screen space, so the position goes
        // through the main camera.
        player.MoveTo(game().mainCam->WorldToScreen(GridMap::GetPosition(cell)));
        player.PressKey(key);
    }
};

TEST_F(TestBenchTest, UnitsArePlacedFoughtPutBackAndStored)
{
    SetDevelopmentMode();
    BeginRun();
    hud().SetTestMode(1);
    game().testMyUnit = Archer;
    game().testEnemyUnit = 20000;

    PressOver({3, 0}, Key::Digit1);
    // This cell holds the archer and the next lies off the board, so neither takes an enemy; of
    // the three presses, the one at {2, 4} counts.
    PressOver({3, 0}, Key::Digit2);
    PressOver({3, -1}, Key::Digit2);
    PressOver({2, 4}, Key::Digit2);
    PressOver({3, 0}, Key::F3);
    ASSERT_EQ(game().fieldUnits.size(), 1u);
    ASSERT_EQ(game().enemies.size(), 1u);
    game().SaveCurTestField(0);
    CheckScreen("TestBench");

    player.PressKey(Key::Space);
    player.WaitUntil([] { return game().enemies.empty(); }, 30);
    player.WaitUntil([] { return !game().isStageStarted(); }, 2);
    EXPECT_EQ(game().stage(), 1);
    // The bench puts the fallen enemy back on its cell and stays at stage 1, where a normal win
    // would move on.
    EXPECT_EQ(game().enemies.at(0)->tilePos, Vec2Int(2, 4));

    PressOver({2, 4}, Key::Delete);
    EXPECT_TRUE(game().enemies.empty());
    player.PressKey(Key::Digit0);
    player.PressKey(Key::Equals);
    EXPECT_EQ(game().fieldUnits.at(0)->level(), 2);
    // The enemy deleted above returns, because loading the slot restores the whole stored field.
    EXPECT_EQ(game().enemies.size(), 1u);
    // The run's own record must know nothing of the units placed here.
    EXPECT_TRUE(Saved().fieldUnits.empty());
}

TEST_F(TestBenchTest, TheLastBattleComesBackAndDummiesFillTheFarRows)
{
    SetDevelopmentMode();
    BeginAtStage(3);
    const std::size_t enemyCount = game().enemies.size();
    bot.StartBattle();
    // Opening the bench in the middle of a battle breaks the battle off.
    hud().SetTestMode(0);
    EXPECT_FALSE(game().isStageStarted());
    player.PressKey(Key::Equals);
    EXPECT_TRUE(game().fieldUnits.empty()) << "nothing is stored in slot 0";
    player.PressKey(Key::Backslash);
    EXPECT_EQ(game().enemies.size(), enemyCount);

    player.PressKey(Key::Digit9);
    // Every one of the 7 * 9 = 63 cells in those rows gets a dummy.
    EXPECT_EQ(game().GetAllFieldUnits().size(), 7u * 9);
    player.PressKey(Key::R);
    EXPECT_EQ(game().fieldUnits.at(0)->mana, game().fieldUnits.at(0)->maxMana);

    hud().SetTestMode(0);
    player.PressKey(Key::Space);
    EXPECT_LE(game().fieldUnits.at(0)->hp, 10);
    RunFor(3);
    player.PressKey(Key::Space);
    // The second Space ends the trial and restores the hero's health.
    EXPECT_EQ(game().fieldUnits.at(0)->hp, game().fieldUnits.at(0)->maxHp);
}

TEST_F(TestBenchTest, FunctionKeysActOnWhatIsUnderThePointer)
{
    SetDevelopmentMode();
    BeginAtStage(3);
    player.PressKey(Key::F6);
    player.PressKey(Key::F7);
    EXPECT_FALSE(game().waitingUnits.empty());
    EXPECT_FALSE(game().itemQueue().empty());

    // Traced from level 1: F3 twice gives 3, F2 takes it back to 2, and F4 makes the hero an elite
    // boss.
    for (const Key key : {Key::F3, Key::F3, Key::F2, Key::F4})
        PressOver({3, 3}, key);
    EXPECT_EQ(game().fieldUnits.at(0)->level(), 2);
    EXPECT_EQ(game().fieldUnits.at(0)->boss(), GameUnit::EliteBoss);

    game().AddTileBuff({3, 3}, *ResourceItem::Get(20000));
    PressOver({3, 3}, Key::F5);
    PressOver({3, 3}, Key::F1);
    EXPECT_TRUE(game().tileBuffs().empty());
    EXPECT_TRUE(game().fieldUnits.empty());
}

TEST_F(TestBenchTest, NothingOfItWorksOutsideDevelopment)
{
    BeginAtStage(3);
    game().OpenTestBench();
    // Either of these calls would empty the board or start a battle if the guard were missing.
    game().KillAllEnemy();
    game().TestRun();
    PressOver({3, 3}, Key::F3);

    EXPECT_FALSE(game().enemies.empty());
    EXPECT_FALSE(game().isStageStarted());
    EXPECT_EQ(game().fieldUnits.at(0)->level(), 1);
}

} // namespace
} // namespace ox
