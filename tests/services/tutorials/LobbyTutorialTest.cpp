/*
 * Plays the two lobby tours through a simulated player and checks what they leave behind: the
 * pages shown, the account on the server and a lobby that can be used again. A test brings an
 * account into a starting state, lets the pupil play to a named page or to the end, and may act on
 * its own in between. Tour 1 fills the deck and raises a building; tour 2 shows the elite window
 * and claims a reward. `pagesSeen` is never cleared, so pages add up over several plays within one
 * test.
 */
#include "TutorialFixture.h"

#include "account/player/ZorvPrefs.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Pointer.h"
#include "lobby/buildings/BuildingPanel.h"
#include "lobby/home/ChapterGaugePanel.h"
#include "services/tutorials/OutgameTutorialPanel.h"

#include <gmock/gmock.h>

#include <numeric>

namespace ox
{
namespace
{

using testing::Contains;
using testing::Not;

class LobbyTutorialTest : public TutorialFixture
{
public:
    // Goes through the lobby on every call, so the lobby scene has to be loaded first.
    static OutgameTutorialPanel& tutorial() { return *lobby().outgameTutorialPanel; }

    // Tour 1 then starts by itself: the tests that use this go straight to the pupil and never
    // call `StartTutorial` for the first play.
    void ArriveAsNewcomer(Localizer::Locale locale = Localizer::Locale::EN_US)
    {
        LogIn({.locale = locale, .pastTutorials = false});
        LoadScene(SceneName::Lobby);
    }

    // Sets up the state in which tour 2 comes by itself: theme 1 cleared on the server and 1
    // stored under `LobbyTutorial`, both before the lobby shows. The window about the new chapter
    // comes first and has to be confirmed.
    void ReturnFromFirstWin(Localizer::Locale locale = Localizer::Locale::EN_US)
    {
        LogIn({.locale = locale, .edit = [](server::Account& account) { account.bestClearedTheme = 1; }});
        ZorvPrefs::SetInt(PrefKey::LobbyTutorial, 1);
        ShowLobby();
        player.Tap("NewChapterWindow/Confirm");
    }

    // Adds up the server's levels, so a test need not know which building was raised: {0, 0, 1, 0,
    // 0, 0} and {1, 0, 0, 0, 0, 0} both give 1.
    int BuildingLevelSum()
    {
        const std::vector<int> levels = ServerAccount().buildingLevels;
        return std::accumulate(levels.begin(), levels.end(), 0);
    }

    /// Nothing of the tutorial is left, or comes back, and the lobby can be used.
    void ExpectLobbyFree()
    {
        // Gives a late timer three seconds to bring the tour back before the checks look for it.
        RunFor(3);
        EXPECT_FALSE(tutorial().IsActive());
        EXPECT_TRUE(lobby().screenScroller->scrollRect->enabled());
        // A tour skipped on an elite page may leave this window open, and it has to be closed
        // before the tab is tapped.
        if (player.IsVisible("EliteBox"))
            player.Tap("EliteWindow/Close");
        // The tap is a check too: the driver throws if the tab cannot be reached.
        player.Tap("HomeTab");
    }
};

class LobbyTutorialInEveryLanguage : public LobbyTutorialTest, public testing::WithParamInterface<Localizer::Locale>
{
};

TEST_P(LobbyTutorialInEveryLanguage, ANewcomerEndsWithAFullDeckAndABuilding)
{
    // A prefix that is not empty makes the fixture check the screen on every page. The locale's
    // name keeps the languages' pictures apart; the third page gets the number 03 behind it.
    shotPrefix = "castle-" + std::string(Utility::EnumName(GetParam())) + "-";
    ArriveAsNewcomer(GetParam());
    pupil.PlayUntil("Deck");
    // Two heroes are in and -1 marks the four empty slots, so the tour still has something to
    // fill.
    EXPECT_THAT(ServerAccount().decks[0], testing::ElementsAre(10030, 10040, -1, -1, -1, -1));
    // The screens cannot be swiped during the tour; `ExpectLobbyFree` checks that they can be
    // afterwards.
    EXPECT_FALSE(lobby().screenScroller->scrollRect->enabled());
    pupil.PlayLobbyTutorial();

    // Includes the pages passed on the way to Deck.
    EXPECT_EQ(pagesSeen.size(), 11u);
    EXPECT_THAT(ServerAccount().decks[0], Not(Contains(-1)));
    ExpectLobbyFree();
    player.Tap("StartButton");
    WaitForScene(SceneName::Game);
    EXPECT_EQ(BuildingLevelSum(), 1);
}

TEST_P(LobbyTutorialInEveryLanguage, TheEliteTourClaimsTheFirstKeyAndStartsNoRun)
{
    shotPrefix = "elite-" + std::string(Utility::EnumName(GetParam())) + "-";
    ReturnFromFirstWin(GetParam());
    // Taken before the tour, so that an unchanged number at the end shows that no run was paid
    // for.
    const int hearts = ServerAccount().heart;
    pupil.PlayUntil("EliteRules");
    EXPECT_TRUE(player.IsVisible("EliteBox"));
    // Kept to compare with later: once the reward is claimed, the gauge must no longer name this
    // button as the current one.
    const Ref<Button> firstReward = home().chapterGaugePanel->currentRewardButton;
    pupil.PlayLobbyTutorial();

    EXPECT_EQ(pagesSeen.size(), 6u);
    EXPECT_FALSE(player.IsVisible("EliteBox"));
    EXPECT_NE(home().chapterGaugePanel->currentRewardButton, firstReward);
    EXPECT_EQ(ServerAccount().heart, hearts);
    ExpectLobbyFree();
}

INSTANTIATE_TEST_SUITE_P(Locales, LobbyTutorialInEveryLanguage, testing::ValuesIn(Localizer::LOCALES));

// Restarts a tour for every one of its pages, plays up to that page and skips there, so no page
// can be left out when one is added to the lists.
TEST_F(LobbyTutorialTest, EitherTourCanBeSkippedOnEveryPage)
{
    ReturnFromFirstWin();
    pupil.PlayLobbyTutorial();
    for (const int tour : {1, 2})
    {
        for (const Ref<TutorialStep>& page : tour == 1 ? tutorial().steps1 : tutorial().steps2)
        {
            SCOPED_TRACE(page->node().name);
            tutorial().StartTutorial(tour, true);
            pupil.PlayUntil(page->node().name);
            // Read on the page itself, because the tour changes the deck on its way. Skipping must
            // keep the deck as it is at that moment, neither undoing nor finishing it.
            const std::vector<int> deck = manager().data.currentDeck();
            pupil.Skip();
            ExpectLobbyFree();
            EXPECT_EQ(manager().data.currentDeck(), deck);
        }
    }
}

TEST_F(LobbyTutorialTest, TheSkipQuestionCanBeDeclined)
{
    ArriveAsNewcomer();
    pupil.PlayUntil("FillDeck");
    player.Tap("LobbyTutorial/Skip");
    RunFor(0.5f);
    CheckScreen("skip-tour");
    player.Tap("SkipTour/Continue");

    // The Back key also declines the question, and it must not bring up a message as well.
    player.Tap("LobbyTutorial/Skip");
    player.Back();
    EXPECT_FALSE(player.IsVisible("SkipTour"));
    EXPECT_EQ(Message(), "");
    pupil.PlayLobbyTutorial();
    // The last page shows that the tour went on to its end after both refusals.
    EXPECT_EQ(pagesSeen.back(), "SetOut");
}

TEST_F(LobbyTutorialTest, WindowsOpenedOnTheWayDoNotTrapThePlayer)
{
    ArriveAsNewcomer();
    pupil.PlayUntil("FillDeck");
    // Each swipe runs from x 690 to 90 and lets go in full motion. Several heights are tried
    // because different things lie under the pointer there, and none may let the lobby turn to
    // another screen.
    for (const float y : {300.f, 560.f, 900.f, 1120.f})
    {
        player.Swipe(Vec2(690, y), Vec2(-600, 0));
        RunFor(1);
        EXPECT_EQ(lobby().screenScroller->currentScreen(), LobbyScreen::Deck) << "after a swipe at " << y;
    }
    player.Tap("Collection/Hero10000");
    RunFor(1);
    CheckScreen("tour-card-window");
    // The hand must not point at something that the card window covers.
    EXPECT_FALSE(player.IsVisible("Finger/Hand"));
    player.Tap("Close");

    pupil.PlayUntil("Build");
    BuildingPanel::Instance->OnOpenBuildingInfo(3);
    RunFor(1.5f);
    CheckScreen("tour-building-window");
    // A purchase made in the window, not where the hand points, must also carry the tour on to
    // Built, with the window gone by then.
    player.Tap("BuildingWindow/Raise1");
    pupil.PlayUntil("Built");
    EXPECT_FALSE(player.IsVisible("BuildingWindow"));
}

TEST_F(LobbyTutorialTest, ATimerThatIsPendingDoesNotBringASkippedTourBack)
{
    ArriveAsNewcomer();
    pupil.PlayUntil("Build");
    player.Tap(tutorial().curStep()->gesture().from);
    // Two frames let the tap take effect but leave its timer running, so the skip falls in
    // between.
    Step(2);
    // Called directly, since the question before a skip would take up time in which the timer
    // could run out.
    tutorial().OnClickSkip();
    ExpectLobbyFree();
}

TEST_F(LobbyTutorialTest, TheHandGoesBackToAPurchaseThatFailed)
{
    ArriveAsNewcomer();
    ScriptedPeer peer;
    pupil.PlayUntil("BuyPoint");
    // The purchase request is cut off, so the tap ends in a popup instead of a point.
    peer.Disconnect("/player/building/point");
    player.Tap(tutorial().curStep()->gesture().from);
    player.Tap("Popup/Ok");
    // Gets past this page only if the purchase is offered again after the failure.
    pupil.PlayLobbyTutorial();
    // One point in all: the failed attempt added none.
    EXPECT_EQ(ServerAccount().buildingPoint, 1);
}

TEST_F(LobbyTutorialTest, AReplayGetsByWithoutAPointToBuy)
{
    ArriveAsNewcomer();
    pupil.PlayLobbyTutorial();
    tutorial().StartTutorial(1, true);
    pupil.PlayLobbyTutorial();
    // 11 pages from each of the two plays: the replay leaves none out, though it buys no second
    // point.
    EXPECT_EQ(pagesSeen.size(), 22u);
    EXPECT_EQ(ServerAccount().buildingPoint, 1);
}

TEST_F(LobbyTutorialTest, AReplayFromTheSettingsRebuildsThePresetInUseAndTheBuildings)
{
    // The four points are all in use, 3 + 1, and there is no gold for a fifth. The replay can
    // raise a building only by taking the old levels back, which the final {1, 0, 0, 0, 0, 0}
    // shows.
    EnterLobby([](server::Account& account) {
        account.gold = 0;
        account.level = 9;
        account.buildingPoint = 4;
        account.buildingLevels = {0, 3, 0, 1, 0, 0};
    });
    // Read before the switch to Preset1, so it holds preset 0, which the replay must leave alone.
    const std::vector<int> otherPreset = manager().data.currentDeck();
    player.Tap("DeckTab");
    player.Tap("Preset1");
    player.Tap("HomeTab");
    player.Tap("SettingsButton");
    player.Tap("ReplayLobby");
    pupil.PlayLobbyTutorial();
    ExpectLobbyFree();

    EXPECT_EQ(pagesSeen.size(), 11u);
    const server::Account account = ServerAccount();
    EXPECT_THAT(account.decks[0], testing::ElementsAreArray(otherPreset));
    EXPECT_EQ(account.decks[1][0], 10030);
    EXPECT_THAT(account.decks[1], Not(Contains(-1)));
    EXPECT_THAT(account.buildingLevels, testing::ElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(ZorvPrefs::GetInt(PrefKey::LobbyTutorial), 2);
}

TEST_F(LobbyTutorialTest, APennilessPlayerWhoSkippedTheTourCanStillFinishItsReplay)
{
    EnterLobby([](server::Account& account) { account.gold = 0; });
    tutorial().StartTutorial(1, true);
    pupil.PlayLobbyTutorial();
    EXPECT_EQ(pagesSeen.back(), "SetOut");
}

TEST_F(LobbyTutorialTest, TheRewardPageFramesTheRewardOnceWhereItWas)
{
    ReturnFromFirstWin();
    pupil.PlayUntil("EliteReward");
    Node& reward = home().chapterGaugePanel->currentRewardButton->node();
    const Rect hole = Pointer::ScreenRectOf(player.Find("EliteReward/Focus"));
    const Rect framed = Pointer::ScreenRectOf(reward);
    // The far corner is drawn in by 0.01, so a hole that ends exactly where the reward ends still
    // counts as holding it.
    EXPECT_TRUE(hole.Contains(framed.min) && hole.Contains(framed.max - Vec2(0.01f)));
    EXPECT_NEAR(hole.center().x, framed.center().x, 0.5f) << "it is laid about the reward";
    EXPECT_NEAR(hole.center().y, framed.center().y, 0.5f) << "it is laid about the reward";
    // It stops short of the caption below the gauge, and neither its edge nor the frame drawn around it lies on the
    // mark beside the reward.
    EXPECT_LT(hole.height(), 1.5f * framed.height()) << hole.height() << " for a reward " << framed.height() << " high";
    const Text& mark = *player.Find("ChapterGauge/Track/GoalKey0/Text").Get<Text>();
    // Measures the lines of text themselves, since the label's node may be larger than what is
    // drawn.
    const Rect shown = Pointer::ScreenRectOf(mark.node(), mark.LinesBox());
    const Rect frame = Pointer::ScreenRectOf(player.Find("EliteReward/Focus/Outline"));
    // Boxes overlap only when they do so on both axes; edges that merely touch do not count.
    const bool overlaps = shown.min.x < frame.max.x && frame.min.x < shown.max.x && shown.min.y < frame.max.y &&
                          frame.min.y < shown.max.y;
    // The mark may lie clear of the frame or wholly inside the hole. Anything between would have
    // an edge running through it.
    EXPECT_TRUE(!overlaps || (hole.Contains(shown.min) && hole.Contains(shown.max))) << "the mark " << mark.text;

    // Moves the reward away to prove that the hole was laid once and does not follow it.
    reward.anchoredPosition.x += 40;
    RunFor(0.1f);
    EXPECT_EQ(Pointer::ScreenRectOf(player.Find("EliteReward/Focus")), hole);
}

TEST_F(LobbyTutorialTest, WithoutARewardItsPageTakesATapAnywhere)
{
    EnterLobby();
    tutorial().StartTutorial(2, true);
    pupil.PlayUntil("EliteReward");
    // Stops the test here if there is a reward, because the tap below would then prove nothing.
    ASSERT_FALSE(home().chapterGaugePanel->currentRewardButton);
    player.Tap(Vec2(100, 1100));
    player.WaitUntil([] { return Pupil::page() == "Keys"; }, 2);
}

} // namespace
} // namespace ox
