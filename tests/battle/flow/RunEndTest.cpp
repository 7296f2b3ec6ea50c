/*
 * Checks how a run ends: revives by cash or advert, the count of losses, the report to the server
 * with its retries, and the ranking stage. Most tests put a run at a stage, decide the battle at
 * once and let the bot play on to an expected turn. Several then resume from the saved run, so
 * what was saved by that moment decides what comes next. Results are compared across the window
 * shown, the saved run, the stored report and the server's account.
 */
#include "RunFixture.h"
#include "account/net/Web.h"
#include "support/game/ScriptedPeer.h"

#include "account/player/ZorvPrefs.h"
#include "battle/flow/windows/GameOverPanel.h"
#include "battle/flow/windows/RevivePanel.h"
#include "engine/core/Format.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Random.h"
#include "engine/graphics/Text.h"
#include "engine/platform/Http.h"
#include "foundations/common/text/TextFormats.h"
#include "foundations/data/ResourceSkill.h"
#include "foundations/data/ResourceUnit.h"
#include "foundations/ui/windows/CenterText.h"
#include "foundations/ui/windows/Popup.h"

namespace ox
{
namespace
{

class RunEndTest : public RunFixture
{
public:
    /// Collects the reports that go out. The first `failures` of them are answered with `code`.
    void WatchReports(int failures = 0, int code = 0)
    {
        // The numbers are captured by value because the interceptor is called long after this
        // function has returned. The collected reports live in the fixture, reached through this.
        Http::Intercept({.beforeSend = [=, this](HttpExchange& exchange) {
            if (!exchange.request.url.ends_with("/game/complete"))
                return;
            reports.push_back(FromJson<GameCompleteRequestModel>(exchange.request.body).value());
            // The report is already counted here, so with two failures the first and second get
            // the given code and the third goes on to the server. The doubled braces in the format
            // stand for single ones in the JSON.
            if (std::ssize(reports) <= failures)
                exchange.response = {.status = 200, .text = Format(R"({{"code":{0}}})", code)};
        }});
    }

    void BeginOnLastLife(int cash)
    {
        // Comes before the run begins, since BeginRun would otherwise log in by itself and the
        // cash would not be set.
        LogIn({.edit = [cash](server::Account& account) { account.cash = cash; }});
        BeginAtStage(7, [](SaveGameData& run) {
            run.life = 1;
            // The edit runs after the knight has been placed, so the first field unit exists.
            run.fieldUnits[0].items = {{100}, {110}};
        });
    }

    /// The next draw of the run decides whether an advert revive is offered, when one is ready.
    static void SeedForAdvertChance(bool offered)
    {
        std::uint64_t seed = 1;
        // Tries seeds from 1 upwards until the first draw falls on the wanted side of 0.5, and
        // gives up at 100. The trial uses up that draw, so the seed is set once more below; call
        // this right before the game draws.
        for (Random::Seed(seed); (Random::Value() < 0.5f) != offered && seed < 100;)
            Random::Seed(++seed);
        Random::Seed(seed);
    }

    // The report waits here until the server accepts it; empty text means that none is waiting.
    static std::string StoredReport() { return ZorvPrefs::GetString(PrefKey::LastGameCompleteRequest); }

    std::vector<GameCompleteRequestModel> reports;
};

TEST_F(RunEndTest, ACashReviveGivesOneMoreTryAndOnlyOne)
{
    BeginOnLastLife(20);
    WatchReports();
    Lose();
    ASSERT_EQ(bot.WaitForTurn(), Turn::Revive);
    player.Tap(hud().revivePanel->cashButton);
    RunFor(0.5f);
    EXPECT_EQ(bot.WaitForTurn(), Turn::Smith);
    ASSERT_TRUE(bot.WaitForPreparation());
    // The revive has taken 5 of the 20, and the run goes on at the stage that was lost.
    EXPECT_EQ(ServerAccount().cash, 15);
    EXPECT_EQ(Saved().stage, 7);

    // Back to one life, so the next loss is the last. The revive is spent, and the run goes
    // straight to its result although 15 cash are left.
    game().SetLife(1, false);
    Lose();
    ASSERT_EQ(bot.WaitForTurn(), Turn::Result);
    const GameCompleteRequestModel& report = reports.at(0);
    // Stage 7 was lost, so 6 is the last one cleared. Both losses count, the revived one too.
    EXPECT_EQ(report.stage, 6);
    EXPECT_EQ(report.loseCount, 2);
    EXPECT_TRUE(report.revived);
    // An empty item slot is sent as -1.
    EXPECT_EQ(ToJson(report.endFieldUnits.at(0)), R"({"unitId":10000,"level":1,"item1":100,"item2":110,"item3":-1})");
    EXPECT_EQ(manager().data.gold, ServerAccount().gold);
    // Once the report is accepted, neither it nor the saved run may remain, or the finished run
    // could be taken up again.
    EXPECT_EQ(StoredReport(), "");
    EXPECT_FALSE(SavedRun::Read());
}

TEST_F(RunEndTest, ARunSavedWithoutLivesResumesAtItsAdvertRevive)
{
    BeginOnLastLife(0);
    Lose();
    RunFor(1);
    // The offer is written into the saved run, so this resume does not depend on a random draw.
    Runs::Resume(*this, [](SaveGameData& run) { run.lastReviveAdEnabled = true; });
    ASSERT_EQ(Bot::turn(), Turn::Revive);

    bot.revival = Bot::Revival::Accept;
    ASSERT_TRUE(bot.WaitForPreparation());
    EXPECT_GE(Saved().life, 1);
    EXPECT_EQ(Saved().remainReviveCount, 0);
    EXPECT_EQ(Saved().gameCompleteRequestModel.loseCount, 1);
    EXPECT_FALSE(game().enemies.empty());
}

TEST_F(RunEndTest, ARunClosedOnTheReviveWindowResumesWithTheAdvertItWasOffered)
{
    BeginOnLastLife(0);
    Lose();
    // Placed after the loss and before the window opens, so that the draw for the offer is the
    // next one.
    SeedForAdvertChance(true);
    ASSERT_EQ(bot.WaitForTurn(), Turn::Revive);
    ASSERT_TRUE(hud().revivePanel->adButton->IsActive());
    Runs::RestartAndResume(*this);

    ASSERT_EQ(bot.WaitForTurn(), Turn::Revive);
    // The offer is taken from the save and not drawn again, so closing the game cannot change it.
    // Nor does the resume count the same loss twice.
    EXPECT_TRUE(hud().revivePanel->adButton->IsActive());
    EXPECT_EQ(game().gameCompleteRequestModel.loseCount, 1);
}

TEST_F(RunEndTest, AnAdvertReviveIsSpentEvenIfTheGameIsClosedDuringTheAdvert)
{
    BeginOnLastLife(0);
    Lose();
    RunFor(1);
    Runs::Resume(*this, [](SaveGameData& run) { run.lastReviveAdEnabled = true; });
    player.Tap(hud().revivePanel->adButton);
    // The game is closed right after the tap. That the run resumes in preparation with one life
    // shows that the revive was saved before the advert ended, and the next loss then offers no
    // other.
    Runs::RestartAndResume(*this);

    EXPECT_EQ(bot.WaitForTurn(), Turn::Preparation);
    EXPECT_EQ(game().life(), 1);
    Lose();
    EXPECT_EQ(bot.WaitForTurn(), Turn::Result);
}

TEST_F(RunEndTest, WithoutCashOrAdvertAResumedLossEndsAtOnceAndIsCountedOnce)
{
    BeginOnLastLife(9);
    Lose();
    RunFor(1);
    ASSERT_EQ(Saved().gameCompleteRequestModel.loseCount, 0) << "the run is saved before the loss is counted";
    WatchReports();
    // Neither an advert nor a revive is set up here, so the resumed run goes on to its result. The
    // loss that was not yet in the save is counted now, once.
    Runs::Resume(*this);
    EXPECT_EQ(bot.WaitForTurn(), Turn::Result);
    EXPECT_EQ(reports.at(0).loseCount, 1);
}

TEST_F(RunEndTest, AFailedReportIsKeptAndCanBeRetriedAgainAndAgain)
{
    constexpr int Golem = 11000, Druid = 10100;
    BeginAtStage(20, [](SaveGameData& run) { run.fieldUnits = {UnitAt({3, 3}, Druid)}; });
    WatchReports(2, ResponseCode::Refused);
    // The battle is started first, so the summon and the change of form happen inside it and have
    // to show in the report as they stand at the end.
    bot.StartBattle();
    GameUnit& druid = *game().fieldUnits.at(0);
    ASSERT_TRUE(game().SummonUnit({3, 4}, Golem, 2, Team::Player, druid));
    const ResourceSkill& shapeshift = *ResourceUnit::Get(Druid)->skill();
    druid.Transform(shapeshift);
    // Walks a copy of the list, so a unit that leaves the game's list as it dies does not disturb
    // the loop.
    for (const auto& enemy : UnitList(game().enemies))
        enemy->Die(false, false);
    // Each round meets one refused report, finds it still stored and taps retry. The second tap
    // sends the third report, which gets through.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        player.WaitUntilVisible(hud().restRetryPanel);
        EXPECT_NE(StoredReport(), "");
        player.Tap(hud().restRetryPanel->GetInChildren<Button>());
    }

    ASSERT_EQ(bot.WaitForTurn(), Turn::Result);
    ASSERT_EQ(reports.size(), 3u);
    ASSERT_EQ(reports.back().endFieldUnits.size(), 2u) << "the summon is on the field too";
    EXPECT_EQ(reports.back().endFieldUnits[0].unitId, shapeshift.GetValueInt("Transform")) << "in the form it ended in";
    EXPECT_EQ(reports.back().endFieldUnits[1].unitId, Golem);
    EXPECT_EQ(reports.back().endFieldUnits[1].level, 2);
    // The server's account and the game's own copy must both have moved on.
    EXPECT_EQ(ServerAccount().bestClearedTheme, 1);
    EXPECT_EQ(manager().data.bestClearedTheme, 1);
}

// The server paid the won run and the answer was lost, with no key that the game could count on: tapping again sends
// the report under the key it first went with, and the server answers from its record instead of as a repeat.
TEST_F(RunEndTest, AWonRunWhoseAnswerWasLostIsPaidOnceAndShownWhenSentAgain)
{
    BeginAtStage(20);
    ScriptedPeer peer;
    peer.HideDealKeys();
    Web::SetEndPoint(Session::Get().host, false);
    // Set before the win, because winning is what sends the report.
    peer.LoseAnswer("/game/complete");
    Win();
    player.WaitUntilVisible(hud().restRetryPanel);
    // Read after the lost answer, when the server has already paid. An unchanged sum at the end
    // therefore means that the second sending paid nothing.
    const int paid = ServerAccount().gold;
    // Time passes between the two sendings, and the body must still be the same as before.
    AdvanceClock(TimeSpan::FromSeconds(3));
    player.Tap(hud().restRetryPanel->GetInChildren<Button>());

    ASSERT_EQ(bot.WaitForTurn(), Turn::Result);
    EXPECT_EQ(ServerAccount().gold, paid);
    EXPECT_EQ(manager().data.gold, paid);
    const std::vector<HttpRequest> sent = peer.RequestsFor("/game/complete");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(DealKey(sent[1]), DealKey(sent[0]));
    // Word for word: a server that keeps keys refuses one that comes back with another request.
    EXPECT_EQ(sent[1].body, sent[0].body);
}

// A server that ignores keys paid the won run and the answer was lost: the game cannot tell the repeat that it refuses
// from a run it never had, and says neither that the result was not sent nor that it could not be verified.
TEST_F(RunEndTest, AReportThatMayHaveBeenPaidIsNeverToldFailed)
{
    BeginAtStage(20);
    ScriptedPeer peer;
    peer.IgnoreDealKeys();
    Web::SetEndPoint(Session::Get().host, false);
    peer.LoseAnswer("/game/complete");
    Win();
    player.WaitUntilVisible(hud().restRetryPanel);
    EXPECT_EQ(hud().centerText->content->text, L("DealMayHaveGoneThrough"));
    const int paid = ServerAccount().gold;
    player.Tap(hud().restRetryPanel->GetInChildren<Button>());

    player.WaitUntilVisible(hud().popup->okButton);
    EXPECT_EQ(hud().popup->contentText->text, L("GameCompleteMayHaveBeenRecorded"));
    EXPECT_EQ(ServerAccount().gold, paid);
    // The tap really sent the report again, so the unchanged gold comes from the server's refusal
    // and not from a request that never left.
    EXPECT_EQ(peer.RequestsFor("/game/complete").size(), 2u);
}

TEST_F(RunEndTest, ARefusedReportLeadsBackToTheLobby)
{
    // The server knows no run by this id, so the report is refused for good. The player gets a
    // message that leads out and not a retry, and the report is still stored at that point.
    BeginAtStage(20, [](SaveGameData& run) { run.gameCompleteRequestModel.gameId = "unknown"; });
    Win();
    player.WaitUntilVisible(hud().popup->okButton);
    EXPECT_NE(StoredReport(), "");
    player.Tap(hud().popup->okButton);
    WaitForScene(SceneName::Lobby);
}

TEST_F(RunEndTest, TheHighestEliteEndsInARankingStageThatCanBeResumed)
{
    BeginAtStage(20, {}, {.eliteLevels = {2, 2, 2, 2}});
    // With these elite levels, winning stage 20 leads to another preparation and not to the
    // result. The restart then checks that the save remembers the ranking stage.
    Win();
    ASSERT_TRUE(bot.WaitForPreparation());
    Runs::RestartAndResume(*this);
    ASSERT_TRUE(game().isRankingStage());
    EXPECT_EQ(game().enemies.size(), 3u);
    RunFor(2);
    CheckScreen("RankingPreparation");

    WatchReports();
    bot.StartBattle();
    RunFor(10.5f);
    // After 10.5 seconds of battle the timer shows 4 seconds left, with two digits and in red.
    EXPECT_EQ(hud().rankingTimerTextLeft->text, Utility::Coloring("04", "FF0000"));
    CheckScreen("RankingBattle");

    // Nobody decides this battle; the bot only waits, and the stage ends by itself with a score.
    ASSERT_EQ(bot.WaitForTurn(), Turn::Result);
    const int score = reports.at(0).eliteRankingScore;
    EXPECT_GT(score, 0);
    EXPECT_EQ(hud().gameOverPanel->rankingScoreText->text, Utility::ToMoneyNum(score));
    EXPECT_TRUE(manager().fetchNonCachedRanking);
    EXPECT_FALSE(player.FindText(L("BattleWin")));

    // Two seconds let hits that are under way land. After that the damage must stand still, so
    // fighting does not go on behind the result window.
    RunFor(2);
    const int damage = game().fieldUnits.at(0)->allDamageSum();
    RunFor(5);
    EXPECT_EQ(game().fieldUnits.at(0)->allDamageSum(), damage);
}

} // namespace
} // namespace ox
