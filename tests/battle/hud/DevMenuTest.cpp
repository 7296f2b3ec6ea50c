#include "battle/flow/hud/DevMenu.h"
#include "battle/flow/hud/DevDeckPanel.h"
#include "battle/hud/HudFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace ox
{
namespace
{

class DevMenuTest : public HudFixture
{
public:
    void OpenMenu()
    {
        SetDevelopmentMode();
        Begin();
        player.Tap("DevToggle");
    }
};

TEST_F(DevMenuTest, PlayersCanNeitherSeeNorCallIt)
{
    Begin();
    EXPECT_FALSE(player.IsVisible("DevToggle"));

    hud().OnClickDevMenu(static_cast<int>(DevMenu::Action::AddGold), true);
    hud().SetTestMode(1);
    hud().devDeckPanel->Show();
    EXPECT_EQ(game().gold(), 7);
    EXPECT_FALSE(game().isTestMode());
    EXPECT_FALSE(hud().devDeckPanel->IsActive());
}

TEST_F(DevMenuTest, AnAnswerCountsOnlyWhenConfirmedAndIsSuggestedAgain)
{
    OpenMenu();
    CheckScreen("hud-dev-menu");
    player.Tap("AddGold");
    CheckScreen("hud-dev-input");
    player.Back();
    EXPECT_FALSE(player.IsVisible("InputPopup"));
    EXPECT_EQ(game().gold(), 7);

    player.Tap("AddGold");
    player.Type("Answer", "30");
    player.Tap("InputPopup/Confirm");
    hud().OnClickDevMenu(static_cast<int>(DevMenu::Action::AddGold), true);
    EXPECT_EQ(game().gold(), 67);
}

TEST_F(DevMenuTest, ItHandsOutPiecesAndOpensWindows)
{
    OpenMenu();
    player.Tap("AddHero");
    player.Tap("AddItem");
    EXPECT_EQ(game().fieldUnits.at(0)->resUnit->id, Knight);
    EXPECT_EQ(game().items.size(), 1u);

    player.Tap("WindowList");
    player.Tap("Option[2]");
    player.WaitUntilVisible("Windows/Merchant");
    EXPECT_EQ(hud().devMenu->windows->value(), 0);
}

TEST_F(DevMenuTest, TheDeckPanelSetsCardLevelsWithinTheirBounds)
{
    OpenMenu();
    const Scene_Game::Deck pool = game().heroPool();
    const GameUnit& hero = AddHero(pool[0]);
    player.Tap("EditDeck");
    CheckScreen("hud-dev-deck");
    EXPECT_EQ(game().heroPool(), pool);

    for (const char* typed : {"15", "0"})
    {
        player.Type("Card0/Level", typed);
        player.PressKey(Key::Enter);
        EXPECT_EQ(hero.cardLevel(), 10) << typed;
    }

    player.Type("GlobalLevel", "4");
    player.Tap("SetAll");
    EXPECT_EQ(hero.cardLevel(), 4);
    EXPECT_EQ(manager().GetCard(pool[5])->level, 4);
}

TEST_F(DevMenuTest, TheTestBenchTakesThePlaceOfTheStageBar)
{
    OpenMenu();
    player.Tap("TestBench");
    player.Wait(2);
    CheckScreen("hud-test-bench");
    EXPECT_EQ(game().testMode, 0);
    EXPECT_EQ(game().testEnemyUnit, Board::OBSTACLE_ID);
    EXPECT_EQ(player.TextOf(hud().goldText), "1000");
    EXPECT_FALSE(player.IsVisible("StageText"));

    player.Tap("TestBench");
    EXPECT_EQ(game().testMode, 1);
}

} // namespace
} // namespace ox
