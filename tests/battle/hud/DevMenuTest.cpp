/*
 * Drives the development menu of the battle scene by taps and typed answers, then checks the
 * effect on the running game, the saved run or the stored preferences. The tests that tap a menu
 * entry go through OpenMenu first, because development mode must be on before Begin loads the
 * scene; the first test leaves that step out to show that the menu then stays shut. Answer serves
 * the entries that ask for a value.
 */
#include "battle/flow/hud/development/DevMenu.h"
#include "account/player/ZorvPrefs.h"
#include "battle/flow/hud/development/DevDeckPanel.h"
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

    // The button has to be one that opens the input popup. The text counts only once Confirm is
    // tapped, so the game can be checked as soon as this returns.
    void Answer(const char* button, const char* text)
    {
        player.Tap(button);
        player.Type("Answer", text);
        player.Tap("InputPopup/Confirm");
    }
};

TEST_F(DevMenuTest, PlayersCanNeitherSeeNorCallIt)
{
    Begin();
    EXPECT_FALSE(player.IsVisible("DevToggle"));

    const std::vector<std::string> screen = player.VisibleTexts();

    // With no button to tap, the handlers are called directly, and -1 is passed along with the
    // actions up to OpenWindow.
    for (int action = -1; action <= static_cast<int>(DevMenu::Action::OpenWindow); ++action)
        hud().OnClickDevMenu(action, true);
    hud().SetTestMode(1);
    hud().devDeckPanel->Show();
    game().SetTheme(2);
    // Gives a delayed effect, such as a change of theme, time to show before the texts are
    // compared with those noted at the start.
    player.Wait(3);
    EXPECT_EQ(player.VisibleTexts(), screen);
    EXPECT_TRUE(game().GetAllPlayerUnits().empty());
    EXPECT_FALSE(game().isTestMode());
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
    // Nothing is typed here, so the confirmed 30 has to serve again: 7 + 30 + 30 = 67. The popup
    // left with Back added nothing.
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

    player.Tap("MyUnits");
    player.Tap("Option[1]");
    EXPECT_EQ(game().testMyUnit, ResourceUnit::GetAll().at(1)->id);

    for (const auto& [option, window] : {std::pair{"Option[1]", "Windows/Devil"},
                                         {"Option[2]", "Windows/Merchant"},
                                         {"Option[5]", "Windows/Smith"},
                                         {"Option[6]", "Windows/Revive"}})
    {
        player.Tap("WindowList");
        player.ScrollTo(option);
        player.Tap(option);
        player.WaitUntilVisible(window);
        // The list returns to entry 0 after a choice, so it never keeps showing the window opened
        // last.
        EXPECT_EQ(hud().devMenu->windows->value(), 0);
        // Put away by hand, so that it does not lie over the list that the next turn taps.
        player.Find(window).SetActive(false);
    }
    EXPECT_EQ(game().currentCraftPopup.value().tier, 3);
}

TEST_F(DevMenuTest, ItSetsLivesStageAndTheme)
{
    OpenMenu();
    Answer("SetLife", "2");
    EXPECT_EQ(game().life(), 2);

    // Stages are held between 1 and 20, so 99 is saved as 20 and -3 as 1. A text that is no number
    // changes nothing: "soon" leaves the 7 of the row before it, so the order of the rows matters.
    for (const auto& [typed, stage] : {std::pair{"99", 20}, {"-3", 1}, {"7", 7}, {"soon", 7}})
    {
        Answer("SetStage", typed);
        EXPECT_EQ(SavedRun::Read().value().stage, stage) << typed;
    }

    Answer("SetTheme", "77");
    EXPECT_EQ(game().theme(), 1);
    // The unknown theme 77 left theme 1 in place. A valid one begins the run afresh, so the stage
    // 7 and the 2 lives set above give way to stage 1 and 3 lives.
    Answer("SetTheme", "2");
    player.Wait(6);
    EXPECT_EQ(SavedRun::Read().value().theme, 2);
    EXPECT_EQ(game().stage(), 1);
    EXPECT_EQ(game().life(), 3);
}

TEST_F(DevMenuTest, ItWinsStagesWithoutABattleAndEndsTheRun)
{
    OpenMenu();
    AddHero(Knight);
    JumpToStage(3);
    for (const int next : {4, 5})
    {
        player.Tap("KillEnemies");
        EXPECT_FALSE(hud().startButton->interactable);
        // The button is locked at once and freed when the next stage is ready; the saved stage is
        // read after that.
        player.WaitUntil([] { return hud().startButton->interactable; });
        EXPECT_EQ(SavedRun::Read().value().stage, next);
    }

    player.Tap("LoseRun");
    player.WaitUntilVisible("Windows/Revive");

    // The server knows nothing of this run, and would refuse its report.
    manager().logined = false;
    // The run above ended in defeat, so winning is tried in a newly loaded scene.
    LoadScene(SceneName::Game);
    player.Wait(6);
    player.Tap("DevToggle");
    player.Tap("WinRun");
    player.WaitUntilVisible("Windows/GameOver");
    EXPECT_EQ(game().stage(), 20);
}

TEST_F(DevMenuTest, TheSwitchesAreStoredWhenTheSceneEnds)
{
    OpenMenu();
    player.Tap("ShowOptions");
    player.Tap("EnemyPath");
    CheckScreen("hud-dev-options");
    // Loading the scene again ends the current one, which is the moment the switches are written.
    // The default of -1 below tells a stored 0 from a key that was never written.
    LoadScene(SceneName::Game);
    EXPECT_EQ(ZorvPrefs::GetInt("showEnemyPath", -1, false), 1);
    EXPECT_EQ(ZorvPrefs::GetInt("showMyPath", -1, false), 0);
}

TEST_F(DevMenuTest, TheDeckPanelSetsCardLevelsWithinTheirBounds)
{
    OpenMenu();
    // A copy, to compare with the pool after the panel has been opened.
    const Scene_Game::Deck pool = game().heroPool();
    const GameUnit& hero = AddHero(pool[0]);
    player.Tap("EditDeck");
    CheckScreen("hud-dev-deck");
    EXPECT_EQ(game().heroPool(), pool);

    // Neither number is taken as typed: the card level of the hero on the board reads 10 after
    // both.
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
    // The first tap enters the bench in mode 0, and a further tap on the same button steps to mode
    // 1.
    EXPECT_EQ(game().testMode, 0);
    EXPECT_EQ(game().testEnemyUnit, Board::OBSTACLE_ID);
    EXPECT_EQ(player.TextOf(hud().goldText), "1000");
    EXPECT_FALSE(player.IsVisible("StageText"));

    player.Tap("TestBench");
    EXPECT_EQ(game().testMode, 1);
}

} // namespace
} // namespace ox
