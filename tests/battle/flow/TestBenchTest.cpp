#include "RunFixture.h"

#include "battle/board/grid/GridObject.h"
#include "engine/graphics/Camera.h"

namespace ox
{
namespace
{

class TestBenchTest : public RunFixture
{
public:
    void PressOver(Vec2Int cell, Key key)
    {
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
    EXPECT_EQ(game().enemies.at(0)->tilePos, Vec2Int(2, 4));

    PressOver({2, 4}, Key::Delete);
    EXPECT_TRUE(game().enemies.empty());
    player.PressKey(Key::Digit0);
    player.PressKey(Key::Equals);
    EXPECT_EQ(game().fieldUnits.at(0)->level(), 2);
    EXPECT_EQ(game().enemies.size(), 1u);
    EXPECT_TRUE(Saved().fieldUnits.empty());
}

TEST_F(TestBenchTest, NothingOfItWorksOutsideDevelopment)
{
    BeginAtStage(3);
    game().OpenTestBench();
    game().KillAllEnemy();
    game().TestRun();
    PressOver({3, 3}, Key::F3);

    EXPECT_FALSE(game().enemies.empty());
    EXPECT_FALSE(game().isStageStarted());
    EXPECT_EQ(game().fieldUnits.at(0)->level(), 1);
}

} // namespace
} // namespace ox
