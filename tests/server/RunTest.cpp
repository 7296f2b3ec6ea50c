/*
 * Follows runs from start to report, along with what a report feeds: gold, experience, unlocked
 * themes, the advert bonus and the ranking. Play starts a run on the server and returns an honest
 * report, which a test may alter before it sends it with Report or expects Refused. A report is
 * tied to its run by gameId, so several runs can be open at once and be reported in another order.
 * Amounts are computed from tuning() where possible, so that a change of tuning does not break the
 * tests.
 */
#include "server/ServerFixture.h"

namespace ox::server
{
namespace
{

using namespace testing;
using Runs = ServerFixture;

TEST_F(Runs, AStartNeedsHeartsAnUnlockedThemeAndAFullDeck)
{
    const auto refused = [&](Refusal reason, GameStartRequestModel start) {
        return Refused(reason, "POST /game/start", start);
    };
    for (const int theme : {-1, 0, 2})
        EXPECT_TRUE(refused(Refusal::ThemeLocked, {theme}));
    // Theme 4 is refused even with theme 3 cleared, though a win in theme 1 opens theme 2. The
    // emptied slot spoils only deck 1, so deck 2 can still start.
    Edit([](Account& account) { account.bestClearedTheme = 3, account.heart = 9, account.decks[1][5] = EmptySlot; });
    EXPECT_TRUE(refused(Refusal::ThemeLocked, {4}));
    EXPECT_TRUE(refused(Refusal::DeckNotFull, {1, 1}));
    EXPECT_TRUE(refused(Refusal::BadRequest, {1, 0, 9}));

    // The refusals above took no hearts, so this start finds all 9 and takes 5. The 4 that are
    // left are too few for another.
    const auto start = Ask<GameStartResponseModel>("POST /game/start", GameStartRequestModel{3, 2, 8});
    EXPECT_EQ(start.heart, 4);
    EXPECT_EQ(start.cards.value().size(), account().cards.size());
    EXPECT_EQ(account().currentDeckPreset, 2);
    EXPECT_TRUE(refused(Refusal::NotEnoughHearts, {1}));
}

TEST_F(Runs, AReportPaysOnceAndOutlivesRestartsAndOtherRuns)
{
    // This run stays open while another is started and reported, the server is reopened and 40
    // days pass. It can be paid only if open runs are stored with the database and not held in
    // memory.
    const FinishedRun run = Play(1, 7);
    Report(Play(1, 0));
    Restart();
    Wait(TimeSpan::FromDays(40));

    const int gold = account().gold;
    const GameResponseModel paid = Report(run);
    EXPECT_EQ(paid.addGold, 7 * tuning().runGold.perStage);
    EXPECT_EQ(paid.addExp, 7 * tuning().runExp.perStage);
    EXPECT_EQ(paid.playerGold, gold + paid.addGold);
    const auto player = Ask<PlayerDataResponseModel>("GET /player");
    // The best stage is kept as theme * 100 + stage: stage 7 of theme 1 gives 107, and a full run
    // of theme 2 gives 220 in a later test.
    EXPECT_THAT(std::tuple(player.playedCount, player.winCount, player.bestClearedStage, player.bestClearedTheme),
                FieldsAre(2, 0, 107, 0));

    Restart();
    EXPECT_TRUE(Refused(Refusal::RepeatedReport, "POST /game/complete", run));
}

TEST_F(Runs, AReportThatCannotBeTrueIsRefusedForGood)
{
    const FinishedRun honest = Play(1, 7, {1, 1, 0, 0});
    // Each lie breaks one rule: the theme differs from the start, the stage lies outside 0 to 20,
    // a win is claimed at stage 7, or the settings add up to 3 where the start said 2. The last
    // one keeps the sum, 1 + 9 - 8 + 0 = 2, so only a check of the single settings can catch it.
    const std::function<void(FinishedRun&)> lies[] = {
        [](FinishedRun& run) { run.theme = 2; },
        [](FinishedRun& run) { run.stage = -1; },
        [](FinishedRun& run) { run.stage = 21; },
        [](FinishedRun& run) { run.win = true; },
        [](FinishedRun& run) { run.eliteBossItem = 1; },
        [](FinishedRun& run) { run.eliteLevel = 9, run.eliteBossItem = -8; },
    };
    for (const auto& lie : lies)
    {
        FinishedRun run = honest;
        lie(run);
        EXPECT_TRUE(Refused(Refusal::ImpossibleReport, "POST /game/complete", run));
    }
    // A refused report does not use up the run, so the honest one is still paid.
    Report(honest);

    const FinishedRun adas = Play(1, 7);
    server->CreateAccount("other", "Bob");
    SignIn("other");
    EXPECT_TRUE(Refused(Refusal::UnknownRun, "POST /game/complete", adas));

    for (const Refusal reason : {Refusal::UnknownRun, Refusal::RepeatedReport, Refusal::ImpossibleReport})
        EXPECT_TRUE(ResponseCode::RefusesReportForGood(Json::Parse(FailureAnswer(reason))["code"].AsInt()));
}

TEST_F(Runs, TheTutorialCountsAsPlayedAndNothingElse)
{
    const FinishedRun open = Play(1, 3);
    // Copied after Play, so it already includes the hearts given and spent. The two tutorial
    // reports may then change nothing but playedCount.
    Account expected = account();
    expected.playedCount = 2;
    Report({{.theme = -1}});
    // A tutorial report that names an open run must not close it: the real report below still
    // succeeds.
    Report({{.gameId = open.gameId, .theme = -1, .stage = 5, .win = true, .maxUnitLevel = 4}});
    EXPECT_EQ(ToJson(account()), ToJson(expected));
    Report(open);
}

TEST_F(Runs, AWinUnlocksAndEliteAndThemeRaiseTheReward)
{
    const int plain = Report(Play(1, AllStages)).addGold;
    EXPECT_EQ(plain, AllStages * tuning().runGold.perStage + tuning().runGold.forWin);
    // Settings that add up to 4 raise the gold by 60 percent. The tolerance of 0.5 allows for
    // rounding to whole gold.
    EXPECT_NEAR(Report(Play(1, AllStages, {1, 2, 0, 1})).addGold, plain * 1.6, 0.5);
    EXPECT_NEAR(Report(Play(2, AllStages)).addGold, plain * (1 + tuning().percentPerLaterTheme / 100.0), 0.5);
    // A run of 19 stages is no win, whatever its settings, so winCount ends at 4 after five
    // reports.
    Report(Play(1, 19, {2, 2, 2, 2}));
    Report(Play(1, AllStages, {1, 0, 0, 0}));

    const auto player = Ask<PlayerDataResponseModel>("GET /player");
    EXPECT_THAT(std::tuple(player.winCount, player.bestClearedTheme, player.bestClearedStage, player.eliteRecord[0]),
                FieldsAre(4, 2, 220, 6));
}

TEST_F(Runs, ExperienceCarriesOverLevelsAndStopsAtTheCap)
{
    // Level 1 takes 50 points and level 2 takes 100, so 157 points end at level 3 with 7 left
    // over.
    Edit([](Account& account) { account.Receive({.exp = 50 + 100 + 7}); });
    EXPECT_THAT(std::tuple(account().level, account().exp), FieldsAre(3, 7));

    // Both totals are driven to the limit, so the report that follows would overflow an int if it
    // simply added its reward.
    Edit([](Account& account) { account.Receive({INT_MAX, INT_MAX}); });
    const GameResponseModel paid = Report(Play(1, 5));
    EXPECT_THAT(std::tuple(paid.playerLevel, paid.playerGold), FieldsAre(25, INT_MAX));
}

TEST_F(Runs, TheTreasuryAndOneAdvertAddToTheReward)
{
    const auto watch = [&](const char* type) {
        Ask("POST /player/ad", AdRequestModel{"network", type});
        return account().gold;
    };
    Edit([](Account& account) { account.gold = 0, account.level = 20, account.buildingLevels[0] = 6; });
    const GameResponseModel paid = Report(Play(1, 10));
    EXPECT_EQ(paid.addGold, 10 * tuning().runGold.perStage);
    // The treasury at level 6 adds a fifth to what the player receives, while addGold still states
    // the plain amount.
    EXPECT_NEAR(paid.playerGold, paid.addGold * 1.2, 0.5);

    EXPECT_EQ(watch("Revive"), paid.playerGold);
    EXPECT_EQ(watch("GameOverAdBonus"), 2 * paid.playerGold);
    EXPECT_EQ(watch("GameOverAdBonus"), 2 * paid.playerGold);
    EXPECT_EQ(account().exp, 2 * paid.addExp);

    const int gold = Report(Play(1, 10)).playerGold;
    // A tutorial report after a paid run takes away the pending advert bonus, so the advert below
    // adds nothing.
    Report({{.theme = -1}});
    EXPECT_EQ(watch("GameOverAdBonus"), gold);
}

TEST_F(Runs, AReviveTakesFiveCash)
{
    Edit([](Account& account) { account.cash = 9; });
    Ask("POST /game/revive");
    EXPECT_EQ(account().cash, 4);
    EXPECT_TRUE(Refused(Refusal::NotEnoughCash, "POST /game/revive"));
}

TEST_F(Runs, TheRankingKeepsEachPlayersBestWinAtFullElite)
{
    const auto score = [&](int points, int stages = AllStages, int lastSetting = 2) {
        FinishedRun run = Play(1, stages, {2, 2, 2, lastSetting});
        run.eliteRankingScore = points;
        return Report(run).rankedIn;
    };
    const auto ranking = [&](std::string theme = "1") {
        return Ask<RankingResponseModel>("GET /game/ranking?useCache=True&theme=" + theme);
    };
    // If either of these 900 points counted, the 300 below would be no improvement and would not
    // be ranked in.
    EXPECT_FALSE(score(900, 19));
    EXPECT_FALSE(score(900, AllStages, 1));
    EXPECT_THAT(ranking().playerRank, Optional(FieldsAre(-1, "Ada", 0)));
    EXPECT_TRUE(score(300));
    EXPECT_TRUE(score(500));
    EXPECT_FALSE(score(400));

    // "Gone" has the highest score but deletes the account, and must leave no entry. Ada and Bob
    // tie at 500 and share rank 2, so the next player has rank 4.
    for (const auto& [name, points] : {std::pair{"Gone", 999}, {"Bob", 500}, {"Cy", 700}, {"Di", 100}})
    {
        server->CreateAccount(name, name);
        SignIn(name);
        score(points);
    }
    SignIn("Gone");
    Ask("DELETE /player");
    SignIn("Di");
    EXPECT_THAT(ranking().ranking, ElementsAre(FieldsAre(1, "Cy", 700), FieldsAre(2, "Ada", 500),
                                               FieldsAre(2, "Bob", 500), FieldsAre(4, "Di", 100)));
    EXPECT_THAT(ranking().playerRank, Optional(FieldsAre(4, "Di", 100)));
    EXPECT_THAT(ranking("2").ranking, IsEmpty());
}

} // namespace
} // namespace ox::server
