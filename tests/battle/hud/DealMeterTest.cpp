/*
 * Checks the meter that ranks the heroes by damage dealt or taken. The constructor starts a battle
 * with a knight and an archer, sets the meter running and opens it; the tests then write damage
 * sums straight into the units and read the rows. Those refresh while the meter runs, so a short
 * wait comes between writing and reading.
 */
#include "battle/flow/hud/DealMeterItem.h"
#include "battle/flow/hud/DealMeterPanel.h"
#include "battle/hud/HudFixture.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Pointer.h"

namespace ox
{
namespace
{

class DealMeterTest : public HudFixture
{
public:
    DealMeterTest()
    {
        Begin();
        knight = &AddHero(Knight);
        archer = &AddHero(Archer);
        meter().Run();
        player.Wait(0.1f);
        player.Tap("MeterToggle");
    }

    static DealMeterPanel& meter() { return *hud().dealMeterPanel; }
    // Fetched anew on each call, because the rows change places with the ranking.
    static std::vector<DealMeterItem*> Rows() { return meter().layout->GetAllInChildren<DealMeterItem>(); }
    static float Width(const Ref<Image>& part) { return part->node().size().x; }

    Ref<GameUnit> knight;
    Ref<GameUnit> archer;
};

TEST_F(DealMeterTest, RanksByDamageDealtOrTaken)
{
    // Nobody has dealt damage yet, so the gauge must come out as 0 although there is no highest
    // sum to divide by.
    EXPECT_EQ(Width(Rows()[0]->gauge), 0);

    knight->damageSum = 100;
    knight->damagedSum = 300;
    archer->damageSum = 100;
    archer->skillDamageSum = 50;
    archer->itemDamageSum = 50;
    player.Wait(0.1f);
    EXPECT_EQ(Rows()[0]->target, archer);
    // The archer's 100 + 50 + 50 makes 200 and fills the full width of 126. The plain part is 100
    // / 200 of it, 63, and the skill part 31.5, so the item part starts at 63 + 31.5 and 2 more.
    // The knight's 100 also gives 63.
    EXPECT_EQ(Rows()[0]->damageText->text, "200");
    EXPECT_FLOAT_EQ(Width(Rows()[0]->gauge), 63);
    EXPECT_FLOAT_EQ(Rows()[0]->gaugeItem->node().anchoredPosition.x, 63 + 2 + 31.5f);
    EXPECT_FLOAT_EQ(Width(Rows()[1]->gauge), 63);

    player.Tap("Taken");
    EXPECT_EQ(Rows()[0]->target, knight);
    // By damage taken the knight leads with 300 and fills the gauge alone.
    EXPECT_FLOAT_EQ(Width(Rows()[0]->gauge), 126);
    EXPECT_FALSE(Rows()[1]->gaugeSkill->IsActive());

    player.Tap("MeterToggle");
    player.WaitUntilGone("Taken");
}

TEST_F(DealMeterTest, KeepsItsFiguresBetweenStagesAndDropsWhoHasLeft)
{
    knight->damagedSum = 300;
    meter().Stop();
    // The knight leaves after the meter has stopped, and his 300 must still be shown.
    game().RemovePiece(*knight);
    player.Tap("Taken");
    EXPECT_EQ(Rows()[0]->damageText->text, "300");

    GameUnit& newcomer = AddHero(Duelist);
    // Running again builds the rows from the heroes now on the board: the knight's goes and the
    // newcomer's comes.
    meter().Run();
    player.Wait(0.1f);
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[0]->target, archer);
    EXPECT_EQ(Rows()[1]->target, &newcomer);
}

TEST_F(DealMeterTest, StandsClearOfTheScreensEdgeOpenAndClosed)
{
    // A tutorial's frame drawn just inside the screen's edge runs up to this far in, in canvas units.
    constexpr float EdgeFrame = 15;
    const float edge = Screen::size().x;
    // The canvas is 720 units wide, whatever the screen. At 1080 points a point is 2/3 of a unit,
    // so the limit of 705 units lies at 1057.5 points.
    const float unitsPerPoint = 720 / edge;
    const auto area = [this](const char* path) { return Pointer::ScreenRectOf(player.Find(path)); };
    // Lets the panel finish sliding before its place is measured; the same holds after closing it.
    player.Wait(0.5f);
    EXPECT_LT(area("Meter/Panel").max.x, edge) << "open, the panel is inside the screen";
    EXPECT_LT(area("Taken").max.x, area("Meter/Panel").max.x) << "and its tabs inside the panel";
    EXPECT_LE(area("Taken").max.x * unitsPerPoint, 720 - EdgeFrame);

    player.Tap("MeterToggle");
    player.Wait(0.5f);
    EXPECT_GE(area("Meter/Panel").min.x, edge) << "closed, the panel is out of sight";
    EXPECT_LE(area("MeterToggle").max.x * unitsPerPoint, 720 - EdgeFrame) << "and its button clear of the edge";
}

} // namespace
} // namespace ox
