/*
 * Checks the lobby's home view: the theme pages and their arrows, the chapter gauge with its
 * rewards, the announcement of new chapters, the badges and the deck preview. The tests prepare a
 * server account or stored preferences, enter the lobby, tap as a player would, and compare what
 * is shown with the client's data and the server's. Most of the gauge tests start from
 * WinFirstTheme through EnterLobbyWithElite, which also closes the announcement that a first win
 * brings up.
 */
#include "account/player/ZorvPrefs.h"
#include "engine/core/Format.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Application.h"
#include "foundations/data/ResourceMission.h"
#include "foundations/data/ResourceSynergy.h"
#include "lobby/home/CardPreviewItem.h"
#include "lobby/home/ChapterGaugePanel.h"
#include "support/game/LobbyFixture.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using Locale = Localizer::Locale;
using testing::ElementsAre;

constexpr int FirstGoalId = 2100;

/// Theme 1 is won at that elite level, and its first `claimed` rewards are taken.
void WinFirstTheme(server::Account& account, int elite, int claimed)
{
    account.bestClearedTheme = 1;
    account.eliteRecord[0] = elite;
    // Ids 2100 to 2199 divide down to 21, so the goals the account already has go first and none
    // is held twice. With elite 6 and claimed 3, goals 2100 to 2106 are then reached, 2100 to 2102
    // are taken, and 2103 is the next to claim.
    std::erase_if(account.missions, [](const server::Mission& mission) { return mission.missionId / 100 == 21; });
    for (int level = 0; level <= 10; ++level)
        account.missions.push_back({FirstGoalId + level, level <= elite, level < claimed, DateTime::Now()});
}

class HomeScreen : public LobbyFixture
{
protected:
    static ChapterGaugePanel& gauge() { return *home().chapterGaugePanel; }

    void EnterLobbyWithElite(int elite, int claimed)
    {
        EnterLobby([=](server::Account& account) { WinFirstTheme(account, elite, claimed); });
        RunFor(1);
        // The win makes the lobby announce a new chapter, and that window has to be confirmed
        // before the tests tap what lies beneath it.
        player.Tap("NewChapterWindow/Confirm");
    }

    static std::vector<int> KeyColors()
    {
        std::vector<int> colors;
        for (const auto& color : gauge().keyIconColors)
            colors.push_back(color->value());
        return colors;
    }
};

TEST_F(HomeScreen, TheArrowsGoRoundEveryThemeAndTheListOffersTheOpenOnes)
{
    EnterLobbyWithElite(0, 0);
    struct Page
    {
        std::string name;
        bool locked;
        int startState;
        bool elite;
    };
    // From theme 1, four taps on the arrow go through themes 2 and 3 and the page of what is to
    // come, then round to theme 1. The start button has state 2 both on the locked theme and on
    // the last page, which shows no lock. Only theme 1 has been won, so only its page offers the
    // elite button.
    for (const Page& page : {Page{"Sunscar Dunes", false, 1, false}, Page{"Frostveil Keep", true, 2, false},
                             Page{"Coming soon", false, 2, false}, Page{"Bramblewood", false, 1, true}})
    {
        player.Tap("NextTheme");
        EXPECT_EQ(player.TextOf("ThemeName"), page.name);
        EXPECT_EQ(player.IsVisible("ThemeLock"), page.locked) << page.name;
        EXPECT_EQ(home().gameStartButton->value(), page.startState) << page.name;
        EXPECT_EQ(player.IsVisible("EliteButton"), page.elite) << page.name;
    }

    player.Tap("ThemeButton");
    RunFor(0.5f);
    // Theme 3 is still locked: a tap at its place leaves theme 1 chosen. Theme 2 is open, so
    // tapping it both chooses it and closes the window.
    player.Tap(Find("Theme3").worldRect().center());
    EXPECT_EQ(home().currentTheme(), 1);
    player.Tap("Theme2");
    EXPECT_EQ(home().currentTheme(), 2);
    EXPECT_FALSE(player.IsVisible("ThemeWindow"));
}

TEST_F(HomeScreen, WhatAWinOpensIsAnnouncedOnce)
{
    EnterLobby();
    EXPECT_FALSE(player.IsVisible("NewChapterWindow"));

    ZorvPrefs::SetInt(PrefKey::BestPlayedTheme, 1);
    EditAccount([](server::Account& account) { account.bestClearedTheme = 1; });
    ShowLobby();
    RunFor(2);
    EXPECT_EQ(player.TextOf("NewChallenge/Theme"), "Chapter 1 Bramblewood");
    EXPECT_EQ(player.TextOf("NewChapter/Theme"), "Chapter 2 Sunscar Dunes");
    player.Tap("NewChapterWindow/Confirm");
    // Confirming the window leaves the badge up; it goes once the player turns to the new theme.
    EXPECT_TRUE(player.IsVisible("NewThemeBadge"));
    player.Tap("NextTheme");
    EXPECT_FALSE(player.IsVisible("NewThemeBadge"));

    ShowLobby();
    EXPECT_FALSE(player.IsVisible("NewChapterWindow"));
}

TEST_F(HomeScreen, TheEliteTourWaitsForTheAnnouncement)
{
    LogIn({.edit = [](server::Account& account) { WinFirstTheme(account, 0, 0); }});
    ZorvPrefs::SetInt(PrefKey::LobbyTutorial, 1);
    ShowLobby();
    // The tour's stored step stays at 1 while the window is open and moves to 2 only when it is
    // confirmed.
    EXPECT_EQ(ZorvPrefs::GetInt(PrefKey::LobbyTutorial), 1);
    player.Tap("NewChapterWindow/Confirm");
    EXPECT_EQ(ZorvPrefs::GetInt(PrefKey::LobbyTutorial), 2);
}

TEST_F(HomeScreen, NumbersOutOfRangeAreHeldToWhatExists)
{
    LogIn({.edit = [](server::Account& account) {
        account.bestClearedTheme = 9;
        account.eliteRecord[2] = 99;
    }});
    ZorvPrefs::SetInt("lastPlayedTheme", 77);
    ZorvPrefs::SetInt("Theme_3_Elite_0", -4);
    ZorvPrefs::SetInt("Theme_3_Elite_1", 50);
    ShowLobby();
    // Theme 77 is held to 3, the last one there is. The stored elite levels -4 and 50 become 0 and
    // 2, and a record of 99 fills the gauge to 1 and no further. The record at index 2 belongs to
    // theme 3, as themes count from 1.
    EXPECT_EQ(home().currentTheme(), 3);
    EXPECT_THAT(home().eliteLevels(), ElementsAre(0, 2, 0, 0));
    EXPECT_EQ(gauge().clearGauge->fillAmount, 1);
    EXPECT_FALSE(player.IsVisible("NewChapterWindow"));
}

TEST_F(HomeScreen, AnEmptiedSlotLosesItsHeroAndTheSynergyItsIcons)
{
    EnterLobby();
    const auto picturesIn = [](int slot) {
        // One picture belongs to the slot itself and is there even when the slot is empty, so it
        // is taken off the count.
        return home().cardPreviewItems[slot]->node().GetAllInChildren<Image>().size() - 1;
    };
    std::vector<int>& deck = manager().data.currentDeck();
    deck = ResourceSynergy::GetAll().front()->units;
    deck.resize(DeckSize, PlayerData::EmptySlot);
    // The deck was written through a reference, which tells nobody, so the change has to be
    // announced by hand before the preview redraws. UnequipCard below needs no such call.
    manager().ShootCallback(GameManager::CallbackType::DeckChange);
    Step();
    EXPECT_EQ(picturesIn(0), 2);
    EXPECT_EQ(picturesIn(1), 2);

    manager().UnequipCard(deck[0]);
    Step();
    EXPECT_EQ(picturesIn(0), 0);
    // The second hero's own picture stays, but the synergy's icon goes, because the first hero was
    // part of what made it up: 2 becomes 1.
    EXPECT_EQ(picturesIn(1), 1);
}

TEST_F(HomeScreen, ChapterGoalsAreClaimedInOrderUpToTheBestClear)
{
    EnterLobbyWithElite(2, 0);
    EXPECT_FLOAT_EQ(gauge().clearGauge->fillAmount, 0.31f);
    EXPECT_FALSE(player.IsVisible("GoalBubble"));
    EXPECT_THAT(KeyColors(), ElementsAre(2, 0, 0));
    const server::Account before = ServerAccount();

    // Elite 2 leaves three goals to claim, 2100 to 2102. The key comes first and must be tapped on
    // its own icon; the bubble then offers the 200 gold and after it the 15 hearts, one tap each.
    player.Tap("GoalKey0/Key");
    RunFor(2.5f);
    EXPECT_EQ(manager().currentShop.box1Key, before.boxes[0].keys + 1);
    EXPECT_EQ(player.TextOf("RewardCount"), "200");
    for (int i = 0; i < 2; ++i)
    {
        player.Tap("GoalBubble");
        RunFor(0.8f);
        player.Screenshot(Format("claim-{0}", i));
        RunFor(3);
    }

    EXPECT_EQ(player.TextOf("GoldText"), std::to_string(before.gold + 200));
    EXPECT_EQ(player.TextOf("HeartText"), Format("{0}/20", before.heart + 15));
    ExpectInStepWithServer();
    EXPECT_FLOAT_EQ(gauge().rewardGauge->fillAmount, 0.31f);
    EXPECT_FLOAT_EQ(gauge().reward->node().anchoredPosition.x, 600 * 0.335f);
    // The next goal, 2103, is not reached, so its button is there but cannot be pressed.
    EXPECT_FALSE(gauge().currentRewardButton->interactable);
    EXPECT_FALSE(gauge().canGetRewardEffect->IsActive());
}

TEST_F(HomeScreen, ASlowClaimIsSentOnceAndMarksItsOwnGoal)
{
    EnterLobbyWithElite(10, 10);
    ScriptedPeer peer;
    // Ten of the eleven goals are taken, so only the last is open. The first answer is a refusal
    // and the second comes a second late, and the three taps make two requests, not three.
    peer.Refuse("/mission/reward", 500);
    peer.Delay("/mission/reward", 1);
    for (int tap = 0; tap < 3; ++tap)
    {
        player.Tap("GoalKey10/Key");
        Step(5);
    }
    player.Tap("NextTheme");
    RunFor(1.2f);
    EXPECT_EQ(peer.RequestsFor("/mission/reward").size(), 2);
    // The answer arrives while another theme is on show, and that theme's keys must not take the
    // colours of the one claimed for.
    EXPECT_THAT(KeyColors(), ElementsAre(0, 0, 0));

    player.Tap("PrevTheme");
    RunFor(1);
    EXPECT_EQ(gauge().rewardGauge->fillAmount, 1);
    // With all goals taken there is no reward button at all, unlike a goal still to be reached,
    // which has one that is disabled.
    EXPECT_FALSE(gauge().currentRewardButton);
    EXPECT_THAT(KeyColors(), ElementsAre(2, 2, 2));
}

TEST_F(HomeScreen, MissionBadgesCountWhatCanBeClaimed)
{
    EnterLobby();
    EXPECT_EQ(player.TextOf("MissionBadge"), "!");

    constexpr int Daily = 1;
    const int chapterMission =
        ResourceMission::GetAllID([](auto& m) { return m.type == ResourceMission::Type::Normal; })[0];
    const std::string now = DateTime::Now().ToIso();
    const std::string longAgo = (DateTime::Now() - TimeSpan::FromDays(3)).ToIso();
    ZorvPrefs::SetInt(PrefKey::LastMissionCount, 99);
    // Each entry holds an id, the progress, the goal, whether it is taken, and a date. Two should
    // count, one for each badge: the finished daily mission of today and the chapter mission at 9
    // of 5, whose age does not matter. The others are unfinished, taken, three days old, a goal of
    // the gauge, or of an unknown id.
    manager().missionModel->missions = {{Daily, 2, 2, false, now},       {Daily, 1, 2, false, now},
                                        {Daily, 2, 2, true, now},        {Daily, 2, 2, false, longAgo},
                                        {FirstGoalId, 1, 1, false, now}, {chapterMission, 9, 5, false, longAgo},
                                        {987654, 1, 1, false, now}};
    home().ReloadMissionBadge();
    EXPECT_EQ(player.TextOf("MissionBadge"), "1");
    EXPECT_EQ(player.TextOf("ProfileBadge"), "1");
}

TEST_F(HomeScreen, TheCommunityPageDependsOnTheLanguage)
{
    EnterLobby();
    player.Tap("CommunityButton");
    SetLocale(Locale::KR);
    player.Tap("CommunityButton");
    EXPECT_THAT(Application::openedAddresses(), ElementsAre(testing::EndsWith("community"), testing::EndsWith("/kr")));
}

TEST_F(HomeScreen, EveryViewReadsWellInEveryLanguageAndOnATallScreen)
{
    LogIn({.name = "WWWWWWWWWW", .edit = [](server::Account& account) {
               WinFirstTheme(account, 6, 3);
               account.level = 12;
               account.exp = 700;
               account.gold = 128400;
               account.cash = 2350;
               account.heart = 12;
               account.lastHeartTime = DateTime::Now();
               account.cards[0].exp = 50;
           }});
    const auto look = [this](const std::string& suffix) {
        // The announcement is shown once only, so its marks are cleared for each pass; otherwise
        // the tap on Confirm would find no window from the second language on.
        ZorvPrefs::SetInt("NewThemeAlert_", 0);
        ZorvPrefs::SetInt("NewChallangeAlert", 0);
        ShowLobby();
        RunFor(2);
        CheckScreen("news-" + suffix);
        player.Tap("NewChapterWindow/Confirm");
        CheckScreen("home-" + suffix);
        for (const char* window : {"EliteButton", "ThemeButton"})
        {
            player.Tap(window);
            RunFor(0.5f);
            // The brackets make a std::string first, since two plain character pointers cannot be
            // added.
            CheckScreen(window + ("-" + suffix));
            player.Back();
        }
        for (int theme = 2; theme <= 4; ++theme)
        {
            player.Tap("NextTheme");
            CheckScreen(Format("theme{0}-{1}", theme, suffix));
        }
    };

    for (const Locale locale : Localizer::LOCALES)
    {
        SetLocale(locale);
        look(Localizer::NameOf(locale));
    }
    Screen::SetPixelSize({1080, 2400});
    look("tall");
}

} // namespace
} // namespace ox
