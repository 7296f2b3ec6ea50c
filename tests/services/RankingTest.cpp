/*
 * Checks the ranking tab of the archive: which rows and headings it shows, what it asks the server
 * for and how it handles late or failed answers. Read turns a row into one line of text and marks
 * a highlighted one with a star, so that tests can compare whole tables. Scripted answers to the
 * same path are used up in order, one for each request, so a theme that is already held takes
 * none.
 */
#include "services/ranking/RankingItem.h"
#include "services/ranking/RankingTab.h"

#include "account/net/RestAPI.h"
#include "account/player/ZorvPrefs.h"
#include "foundations/common/Colors.h"
#include "lobby/ArchivePanel.h"
#include "support/game/LobbyFixture.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr const char* Path = "/game/ranking";
// The player and Cy share rank 2, and the first name looks like markup.
constexpr const char* ThreePlaces = R"({"code":200,"playerRank":{"rank":2,"userName":"Tester","score":900},"ranking":[
    {"rank":1,"userName":"<b>Ada","score":12345},{"rank":2,"userName":"Tester","score":900},
    {"rank":2,"userName":"Cy","score":900}]})";

class Rankings : public LobbyFixture
{
protected:
    void Open()
    {
        player.Tap("ArchiveTab");
        RunFor(1);
    }

    void Step(const char* button)
    {
        player.Tap(button);
        RunFor(0.3f);
    }

    static RankingTab& tab() { return *ArchivePanel::Instance->rankingTab; }

    /// A highlighted row ends in a star.
    static std::string Read(const RankingItem& row)
    {
        const char* mark = row.nameText->color == Colors::white ? "" : " *";
        return row.numText->text + " " + row.nameText->text + " " + row.scoreText->text + mark;
    }

    static std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        // The search doubles as a walk through the rows in view: it never accepts one, so it goes
        // on to the last.
        tab().tableView->FindItem([&](Node& row) {
            rows.push_back(Read(*row.Get<RankingItem>()));
            return false;
        });
        return rows;
    }
};

TEST_F(Rankings, AScoreFromARunShowsUnderItsOwnThemeOnly)
{
    EnterLobby();
    GameCompleteRequestModel report;
    // The run is started and reported without being played. The report needs the id that the start
    // returned.
    report.gameId = Await(RestAPI::GameStart({.theme = 1, .eliteLevel = 8})).gameId;
    report.theme = 1;
    report.stage = 20;
    report.win = true;
    // Four values of 2 add up to the elite level of 8 that the run was started with.
    report.eliteValueSum = report.eliteLevel = report.eliteBossItem = report.eliteKillHeart = 2;
    report.eliteRankingScore = 4321;
    // Without a place in the ranking the rows below would mean nothing, so the test stops here.
    ASSERT_TRUE(Await(RestAPI::GameComplete(report)).rankedIn);

    Open();
    EXPECT_THAT(Rows(), ElementsAre("#1 Tester 4,321 *"));
    EXPECT_FALSE(player.IsVisible("NobodyRanked"));

    Step("NextRanking");
    EXPECT_THAT(Rows(), IsEmpty());
    // The player's own row stays, highlighted and without a score, even when the table is empty.
    EXPECT_EQ(Read(*tab().myRankingItem), "- Tester No record *");
    EXPECT_TRUE(player.IsVisible("NobodyRanked"));
    CheckScreen("ranking-empty");
}

TEST_F(Rankings, AllWhoShareThePlayersRankAreMarkedAndNamesAreNoMarkup)
{
    EnterLobby();
    ScriptedPeer peer;
    peer.Answer(Path, ThreePlaces);
    // Names no rank for the player. That must not match the rank of 0 in the only row, so the row
    // has no star.
    peer.Answer(Path, R"({"code":200,"ranking":[{"rank":0,"userName":"Ada","score":1}]})");

    Open();
    EXPECT_THAT(Rows(), ElementsAre("#1 <b>Ada 12,345", "#2 Tester 900 *", "#2 Cy 900 *"));
    EXPECT_FALSE(player.FindText("<b>Ada")->Get<Text>()->richText);

    Step("NextRanking");
    EXPECT_THAT(Rows(), ElementsAre("#0 Ada 1"));
    EXPECT_EQ(Read(*tab().myRankingItem), "- Tester No record *");
}

TEST_F(Rankings, SteppingWrapsRoundAndFetchesEachThemeOnce)
{
    EnterLobby();
    // There is no such theme, so the tab opens on the last one, chapter 3, and the next step wraps
    // round to 1.
    ZorvPrefs::SetInt("LastRankingTab", 99);
    // Applies to one request: the first goes out with useCache=False and the second with True.
    manager().fetchNonCachedRanking = true;
    ScriptedPeer peer;

    Open();
    EXPECT_EQ(player.TextOf("ChapterNum"), "Chapter 3");
    Step("NextRanking");
    EXPECT_EQ(player.TextOf("ChapterName"), L("ThemeName_1"));
    EXPECT_EQ(ZorvPrefs::GetInt("LastRankingTab"), 1);
    Step("PrevRanking");
    EXPECT_EQ(player.TextOf("ChapterNum"), "Chapter 3");

    const auto requests = peer.RequestsFor(Path);
    // Three headings were shown, but going back to chapter 3 uses the rows that were already
    // fetched.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[0].url, EndsWith("theme=3&useCache=False"));
    EXPECT_THAT(requests[1].url, EndsWith("theme=1&useCache=True"));
}

TEST_F(Rankings, NeitherALateAnswerNorAFailedOneLeavesRowsUnderAnotherHeading)
{
    EnterLobby();
    ScriptedPeer peer;
    // The first theme is answered at once, the second after 0.8 seconds and the third not at all.
    peer.Answer(Path, ThreePlaces);
    peer.Delay(Path, 0.8f);
    peer.Disconnect(Path);
    Open();

    player.Tap("NextRanking");
    EXPECT_THAT(Rows(), IsEmpty());
    // Back on the first theme before the second has answered. The 1.5 seconds let that answer
    // arrive, and the three rows must survive it.
    player.Tap("PrevRanking");
    RunFor(1.5f);
    EXPECT_EQ(Rows().size(), 3u);

    Step("PrevRanking");
    EXPECT_THAT(Rows(), IsEmpty());
    // A failed fetch hides the player's own row too, as nothing is known about the rank.
    EXPECT_FALSE(player.IsVisible("MyRank"));
}

} // namespace
} // namespace ox
