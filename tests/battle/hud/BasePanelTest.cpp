/*
 * Checks the bar that shows the stage map, the next reward and the badges. The tests start a run,
 * move to a stage or change the bar's state, and compare what is shown with the positions, gold or
 * texts expected.
 */
#include "battle/hud/HudFixture.h"
#include "engine/graphics/Image.h"
#include "foundations/data/ResourceStage.h"

#include <algorithm>

namespace ox
{
namespace
{

class BasePanelTest : public HudFixture
{
public:
    static float StopX(int index) { return bar().stageIcons.at(index)->node().anchoredPosition.x; }
};

TEST_F(BasePanelTest, TheMapShowsTheBlockOfThePresentStage)
{
    Begin();
    JumpToStage(7);
    // The map shows five stages at a time, so stage 7 is the second stop of the block 6 to 10.
    // Only stop 0 is cleared, and the boss waits at stop 4, which is stage 10.
    EXPECT_TRUE(bar().stageClearMarks[0]->IsActive());
    EXPECT_FALSE(bar().stageClearMarks[1]->IsActive());
    EXPECT_EQ(bar().playerPawn->anchoredPosition, Vec2(StopX(1) + 10, -12));
    EXPECT_FALSE(bar().midBossPawn[0]->IsActive());
    EXPECT_EQ(bar().midBossPawn[1]->anchoredPosition, Vec2(StopX(4), -12));

    JumpToStage(10);
    // Player and boss now share the last stop, so both are moved off its centre, 20 units apart
    // each way.
    EXPECT_EQ(bar().playerPawn->anchoredPosition, Vec2(StopX(4) - 5, -22));
    EXPECT_EQ(bar().midBossPawn[1]->anchoredPosition, Vec2(StopX(4) + 15, -2));

    JumpToStage(20);
    EXPECT_TRUE(player.IsVisible("FinalBattle"));
    EXPECT_FALSE(player.IsVisible("NextGold"));
}

TEST_F(BasePanelTest, TheRewardShownIsTheRewardPaid)
{
    Begin();
    AddHero(Knight);
    const std::string promised = player.TextOf("NextGold");
    player.Tap(hud().startButton);
    // Read after the start and before the first kill, so the difference holds all that the stage
    // paid.
    const int before = game().gold();
    KillEnemies();
    player.WaitUntil([] { return game().stage() == 2; });

    EXPECT_EQ(std::to_string(game().gold() - before), promised);
}

TEST_F(BasePanelTest, BadgesExplainThemselvesUntilTheNextTap)
{
    Begin({}, {1, 2, 0, 1});
    EXPECT_EQ(player.TextOf("EliteBadge"), "6");
    EXPECT_TRUE(player.IsVisible("Life1"));
    EXPECT_FALSE(player.IsVisible("Life2"));
    EXPECT_FALSE(player.IsVisible("DevilBadge"));

    player.Tap("EliteBadge");
    const std::string lines = player.TextOf("EliteInfo/Desc");
    EXPECT_NE(lines.find("20%"), std::string::npos);
    // Two line breaks make three lines of explanation.
    EXPECT_EQ(std::ranges::count(lines, '\n'), 2);

    bar().SetDevil(3, DevilCondition::EnemySpawnRate_2);
    // Tapping another badge must close the first explanation as it opens its own.
    player.Tap("DevilBadge");
    EXPECT_FALSE(player.IsVisible("EliteInfo"));
    EXPECT_NE(player.TextOf("DevilInfo/Desc").find("15"), std::string::npos);

    // A tap on a spot away from the badges closes the explanation too.
    player.Tap(Vec2(690, 1000));
    EXPECT_FALSE(player.IsVisible("DevilInfo"));
}

} // namespace
} // namespace ox
