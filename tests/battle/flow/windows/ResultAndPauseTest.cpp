/*
 * Drives the windows that end or interrupt a battle by tapping them, then checks their labels, the
 * saved run and the server's account. The result tests fill the window by calling Show directly,
 * or by winning stage 20 where the server has to take part, and read the final figures once the
 * count has ended. ScriptedPeer loses chosen traffic and keeps the requests, so a test can compare
 * what was sent. The pause tests go back to the lobby before they look for a completion report.
 */
#include "account/player/ZorvPrefs.h"
#include "battle/flow/windows/AdBonusPanel.h"
#include "battle/flow/windows/GameOverPanel.h"
#include "battle/flow/windows/PausePanel.h"
#include "battle/flow/windows/WindowFixture.h"
#include "foundations/ui/windows/Popup.h"
#include "support/game/ScriptedPeer.h"

namespace ox
{
namespace
{

class GameOver : public WindowFixture
{
protected:
    static GameOverPanel& result() { return *hud().gameOverPanel; }
    std::string Reads(const std::string& label) { return player.TextOf("GameOver/" + label); }

    // Confirm cannot be tapped while the levels are still counting, so its becoming tappable marks
    // the end of the count. The extra second lets the window run on before the labels are read.
    void WaitForCountUp()
    {
        player.WaitUntil([&] { return player.CanTap("GameOver/Confirm"); });
        RunFor(1);
    }
};

TEST_F(GameOver, CountsUpThroughEachLevelBeforeItLeadsToTheLobby)
{
    // Levels 1 and 2 take 50 and 100.
    result().Show(true, false, false, 1, 40, 75, 130, 10);
    EXPECT_EQ(Reads("Ribbon"), "Victory!");
    EXPECT_EQ(Reads("Elite"), "Elite 10");
    EXPECT_FALSE(player.IsVisible("GameOver/Ranking"));

    // The gain of 130 on top of 40 makes 170. Level 1 takes 50 and leaves 120, level 2 takes 100
    // and leaves 20, so the gauge ends at 20 / 200 on level 3. Waiting for "2" first proves that
    // the level in between is shown and not jumped over.
    for (const char* level : {"2", "3"})
    {
        player.WaitUntil([&] { return Reads("Level") == level; });
        EXPECT_TRUE(player.IsVisible("GameOver/LevelUp"));
        EXPECT_FALSE(player.CanTap("GameOver/Confirm"));
    }
    WaitForCountUp();
    EXPECT_EQ(Reads("ExpGauge"), "20 / 200");
    EXPECT_EQ(Reads("Exp/Amount"), "130");
    EXPECT_EQ(Reads("Gold/Amount"), "75");

    player.Tap("GameOver/Confirm");
    WaitForScene(SceneName::Lobby);
}

// At the top level the gauge gives a text instead of a fraction and the level stays at 25, yet the
// experience earned is still shown in full.
TEST_F(GameOver, ThereIsNoLevelAboveTheTop)
{
    result().Show(false, true, false, Constants::PlayerMaxLv, 0, 0, 9000, 0);
    WaitForCountUp();
    EXPECT_EQ(Reads("Ribbon"), "Defeat!");
    EXPECT_EQ(Reads("Level"), "25");
    EXPECT_EQ(Reads("ExpGauge"), "Max level");
    EXPECT_EQ(Reads("Exp/Amount"), "9000");
}

TEST_F(GameOver, AnAdvertDuringTheCountUpDoublesItOnce)
{
    result().Show(true, true, false, 1, 0, 75, 160, 0);
    // A skipped advert must leave the offer open, or the second tap would bring no advert to
    // watch. Only the watched one disables the button.
    player.Tap("GameOver/Double");
    SkipAdvert();
    player.Tap("GameOver/Double");
    WatchAdvert();
    EXPECT_FALSE(result().adsBonusButton->interactable);

    // Twice 160 is 320. Less 50 and 100 for levels 1 and 2, that leaves 170 on level 3; without
    // the doubling it would be 10. The run of 10 covers the longer count.
    RunFor(10);
    EXPECT_EQ(Reads("Gold/Amount"), "150");
    EXPECT_EQ(Reads("Level"), "3");
    EXPECT_EQ(Reads("ExpGauge"), "170 / 200");
}

// The server pays the bonus when the advert's report reaches it, so the window shows it only once it has. A report
// whose answer is lost goes again by itself under its key, and the server answers it from its record; one that never
// reached the server is told, and tapping again sends the same report without another advert. Either way the server
// pays it once.
TEST_F(GameOver, ABonusIsShownOnlyOnceTheServerHasPaidItAndALostReportIsSentAgain)
{
    for (const bool reachesServer : {false, true})
    {
        SCOPED_TRACE(reachesServer ? "the answer is lost" : "the report is lost");
        // Made anew on each pass, so the counts of reports below start from nothing.
        ScriptedPeer peer;
        GoToStage(20);
        Win();
        ASSERT_EQ(bot.WaitForTurn(), Turn::Result);
        WaitForCountUp();
        const std::string earned = Reads("Gold/Amount");
        // Read after the win has been paid and before the advert, so that the bonus is the only
        // difference left to check. It equals the gold earned, because the advert doubles it.
        const int paid = ServerAccount().gold;
        const int bonus = std::stoi(earned);
        // With a bonus of zero the paid and unpaid cases would look the same.
        ASSERT_GT(bonus, 0);

        reachesServer ? peer.LoseAnswer("/player/ad") : peer.Disconnect("/player/ad");
        player.Tap("GameOver/Double");
        WatchAdvert();
        // Leaves time for the repeat that needs no tap. When the answer was lost, two reports with
        // one body and one key must exist by the end of it.
        RunFor(5);
        // A function rather than a list, because each check needs the requests sent up to that
        // moment.
        const auto reports = [&] { return peer.RequestsFor("/player/ad"); };
        if (reachesServer)
        {
            EXPECT_EQ(Reads("Gold/Amount"), ToString(2 * bonus));
            EXPECT_EQ(ServerAccount().gold, paid + bonus);
            EXPECT_FALSE(player.IsVisible(hud().popup->okButton));
            ASSERT_EQ(reports().size(), 2u);
            EXPECT_EQ(reports()[1].body, reports()[0].body);
            EXPECT_EQ(DealKey(reports()[1]), DealKey(reports()[0]));
            bot.LeaveResult();
            WaitForScene(SceneName::Lobby);
            continue;
        }
        EXPECT_EQ(Reads("Gold/Amount"), earned);
        EXPECT_EQ(ServerAccount().gold, reachesServer ? paid + bonus : paid);
        ASSERT_TRUE(player.IsVisible(hud().popup->okButton));
        EXPECT_EQ(hud().popup->contentText->text, ResponseModel{}.failureText(L("ResultDoubleFailed")));
        if (!reachesServer)
            CheckScreen("result-bonus-not-received");
        player.Tap(hud().popup->okButton);

        player.Tap("GameOver/Double");
        // The advert has been watched already, so this tap must go straight to sending the report.
        EXPECT_FALSE(player.IsVisible("AdvertClose"));
        RunFor(10);
        EXPECT_EQ(Reads("Gold/Amount"), ToString(2 * bonus));
        EXPECT_FALSE(result().adsBonusButton->interactable);
        EXPECT_EQ(ServerAccount().gold, paid + bonus);
        ASSERT_EQ(reports().size(), 2u);
        EXPECT_EQ(reports()[1].body, reports()[0].body);

        bot.LeaveResult();
        WaitForScene(SceneName::Lobby);
        // Gives the lobby time to bring the game's own gold into line with the server's before the
        // two are compared.
        RunFor(2);
        EXPECT_EQ(manager().data.gold, ServerAccount().gold);
        // The next pass plays to stage 20 again, and the scene is now the lobby, so it needs a new
        // run.
        BeginRun();
    }
}

using Pause = WindowFixture;

TEST_F(GameOver, TheSpareBonusQuestionAnswersNoWhenItIsClosed)
{
    BuildOnCanvas(R"(<Use template="Battle/AdBonus" name="AdBonus"/>)");
    AdBonusPanel& question = Find<AdBonusPanel>("AdBonus");
    std::vector<bool> answers;
    question.Show({question, [&](bool yes) { answers.push_back(yes); }});
    player.Tap("AdBonus/Confirm");
    player.Tap("AdBonus/Close");
    // Comparing the whole list proves that the callback ran once, with false, although Confirm was
    // tapped before Close.
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_FALSE(question.IsActive());
}

TEST_F(Pause, ClosesByButtonOrBackKeyAndGivingUpLeavesNothingToResume)
{
    const ScriptedPeer peer;
    player.Tap(hud().pauseButton);
    player.Back();
    EXPECT_FALSE(game().popupDisplayed);
    player.Tap(hud().pauseButton);
    player.Tap("Pause/Continue");
    // The run must still be saved after both ways of closing the window. Otherwise the check after
    // GiveUp could pass without giving up having removed anything.
    ASSERT_TRUE(SavedRun::Read());

    player.Tap(hud().pauseButton);
    player.Tap("Pause/GiveUp");
    EXPECT_EQ(ZorvPrefs::GetString(PrefKey::SavedGameData), "");
    WaitForScene(SceneName::Lobby);
    // Giving up from the pause window sends no completion report, unlike skipping the tutorial in
    // the next test.
    EXPECT_TRUE(peer.RequestsFor("/game/complete").empty());
}

TEST_F(Pause, SkippingTheTutorialIsReportedAfterTheBattleIsGone)
{
    const ScriptedPeer peer;
    hud().skipTutorialPanel->Show(false);
    player.Tap("SkipTutorial/GiveUp");
    WaitForScene(SceneName::Lobby);

    // Read only once the lobby is up, since the report may go out after the battle scene has been
    // left. Exactly one is expected, carrying theme -1 and no win.
    const auto requests = peer.RequestsFor("/game/complete");
    ASSERT_EQ(requests.size(), 1u);
    const auto report = FromJson<GameCompleteRequestModel>(requests[0].body).value();
    EXPECT_EQ(report.theme, -1);
    EXPECT_FALSE(report.win);
}

} // namespace
} // namespace ox
