/*
 * Plays whole runs with the bot, from login to the result window and back to the lobby.
 * LogInVeteran gives an account strong enough to win, while a nearly new account is set against
 * the elite to lose. StopAndResume restarts the process at any moment and checks that the game
 * stands as the record says. The last test calls it at random moments throughout a run, so it
 * covers combinations that no single test sets up.
 */
#include "RunFixture.h"

#include "account/player/ZorvPrefs.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"

#include <set>

namespace ox
{
namespace
{

class WholeRunTest : public RunFixture
{
public:
    void LogInVeteran()
    {
        LogIn({.edit = [](server::Account& account) {
            account.playedCount = 10;
            account.bestClearedTheme = 2;
            account.buildingLevels.assign(BuildingCount, 10);
            // Emptied first, so that the loop leaves one card per id: 10000 to 10110 in steps of
            // 10 makes twelve.
            account.cards.clear();
            for (int id = 10000; id <= 10110; id += 10)
                account.cards.push_back({id, 10});
            // A summoner and a shapeshifter, who leave the most behind on a board.
            account.decks[0] = {10000, 10030, 10040, 10070, 10090, 10100};
        }});
    }

    /// Stops the process, and checks that the next one finds the run exactly as it was last saved.
    void StopAndResume()
    {
        // Both copies are taken before the restart, since the resumed game may write the record
        // again.
        const std::string stored = ZorvPrefs::GetString(PrefKey::SavedGameData);
        const SaveGameData run = Saved();
        Runs::RestartAndResume(*this);
        ASSERT_EQ(game().stage(), run.stage);
        // With no lives left the run waits for a revival or its result, so the checks on the board
        // below do not apply.
        if (run.life == 0)
            return;

        // The order matters when more than one offer is marked: smith before devil before
        // merchant.
        const Turn expected = run.craftPopupData.saved      ? Turn::Smith
                              : run.devilPopupData.saved    ? Turn::Devil
                              : run.merchantPopupData.saved ? Turn::Merchant
                                                            : Turn::Preparation;
        EXPECT_EQ(bot.WaitForTurn(), expected);
        // Saving straight after the resume must give the same text, so nothing was lost or rolled
        // anew on loading.
        game().SaveGame(false);
        EXPECT_EQ(ZorvPrefs::GetString(PrefKey::SavedGameData), stored);
        // Each hero on the board must still be in the pool, which has to be rebuilt after a
        // restart.
        for (const auto& hero : game().GetAllPlayerUnits())
            EXPECT_TRUE(Utility::Contains(game().heroPool(), hero->resUnit->id));
        EXPECT_LE(std::ssize(game().fieldUnits), game().maxUnitCount());
    }
};

TEST_F(WholeRunTest, AVeteranWinsAllTwentyStagesThroughEveryOffer)
{
    LogInVeteran();
    std::set<Turn> turns;
    // The hook sees each turn that the bot meets, so the offers can be checked once the run is
    // over.
    bot.onTurn = [&](Turn turn) {
        turns.insert(turn);
        if (turn == Turn::Preparation)
            CheckScreen(Format("Stage{0:00}", game().stage()));
    };
    const int gold = manager().data.gold;
    BeginRun();

    ASSERT_TRUE(bot.PlayRun());
    // A superset, because preparation and other turns are in the set as well.
    EXPECT_THAT(turns, testing::IsSupersetOf({Turn::Smith, Turn::Devil, Turn::Merchant}));
    EXPECT_EQ(ServerAccount().winCount, 1);
    EXPECT_GT(ServerAccount().gold, gold);
    EXPECT_FALSE(SavedRun::Read());
    bot.LeaveResult();
    WaitForScene(SceneName::Lobby);
}

TEST_F(WholeRunTest, ANewcomerLosesAgainstTheElite)
{
    LogIn({.edit = [](server::Account& account) { account.bestClearedTheme = 2; }});
    // Accepting the revival makes the bot lose once more after it, so both ways of ending are
    // played.
    bot.revival = Bot::Revival::Accept;
    BeginRun({.theme = 3, .eliteLevels = {2, 2, 2, 0}});

    ASSERT_FALSE(bot.PlayRun());
    EXPECT_TRUE(game().gameCompleteRequestModel.revived);
    EXPECT_EQ(ServerAccount().playedCount, 2);
    EXPECT_EQ(ServerAccount().winCount, 0);
    bot.LeaveResult();
    WaitForScene(SceneName::Lobby);
}

TEST_F(WholeRunTest, TheBotSellsToMakeRoomOnAFullBench)
{
    BeginAtStage(2, [](SaveGameData& run) {
        run.gold = 3;
        run.fieldUnits = {UnitAt({3, 3}, Knight, 7), UnitAt({2, 3}, Knight, 7), UnitAt({4, 3}, Knight, 7)};
        // Thirteen archers and one weak hero fill the bench, so nothing can be bought until
        // something is sold.
        run.waitingUnits.assign(13, {Archer, 7});
        run.waitingUnits.push_back({10110, 1});
    });
    bot.Prepare();

    // Less gold than before, although a sale took place, means that the bot used the free place to
    // buy.
    EXPECT_LT(game().gold(), 3);
    for (const auto& hero : game().waitingUnits)
        EXPECT_NE(hero->resUnit->id, 10110);
}

TEST_F(WholeRunTest, ARunThatIsStoppedInEveryStageAndOfferResumesWhole)
{
    LogInVeteran();
    BeginRun();
    // The fixed seed makes the moments of stopping repeat from one test run to the next.
    RandomStream moments(7);
    const auto answerOffers = [&] {
        // Each offer is stopped at some point within its first three seconds and answered after
        // the restart. The result turn also ends the loop, or it would wait for a preparation that
        // cannot come.
        while (bot.WaitForTurn() != Turn::Preparation && Bot::turn() != Turn::Result)
        {
            RunFor(moments.Range(0.0f, 3.0f));
            StopAndResume();
            bot.Answer();
        }
    };

    // Without the check for failures, a run that cannot be resumed could keep this loop going.
    while (Bot::turn() != Turn::Result && !HasFailure())
    {
        SCOPED_TRACE(Format("stage {0}", game().stage()));
        bot.Prepare();
        bot.StartBattle();
        // Anywhere in the battle or in what follows it.
        RunFor(moments.Range(0.0f, 16.0f));
        // No record means that the run ended within that time, so there is nothing to resume.
        if (!SavedRun::Read())
            break;
        StopAndResume();
        answerOffers();

        // A battle that was cut short starts over after the resume. This second one is played
        // without a stop, so that the run moves on.
        bot.Prepare();
        bot.StartBattle();
        answerOffers();
    }
    EXPECT_EQ(bot.WaitForTurn(), Turn::Result);
    EXPECT_EQ(ServerAccount().winCount, 1);
}

} // namespace
} // namespace ox
