// The lobby's five screens and their windows.

#include "engine/core/Format.h"
#include "foundations/data/ResourceUnit.h"
#include "playtest/tour/Tourist.h"

namespace ox::playtest
{
namespace
{

constexpr int Knight = 10000;
// An index into the account's offers. MakeVeteran leaves the hero on offer there out of the cards
// it adds, so that this loop does not hand the player the hero that the offer sells.
constexpr int NewHeroOffer = 5;
// Bounds the loops that tap or go back until something shows. When it is reached the tour goes on
// and takes its picture of whatever is there.
constexpr int MostTaps = 20;

/// A player of some weeks, with something in every list.
void MakeVeteran(server::Account& account)
{
    // Read once, so that the heart time and both deadlines count from the same moment.
    const DateTime now = DateTime::Now();
    account.fortrelName = "Highmoor";
    account.level = 14;
    account.exp = 420;
    account.gold = 12840;
    account.cash = 735;
    account.heart = 22;
    account.lastHeartTime = now;
    account.winCount = 17;
    account.buildingPoint = 12;
    account.buildingLevels = {5, 0, 3, 1, 0, 1};
    account.boxes = {{0, 1}, {2, 2}, {0, 3}};
    account.missionKeyStack = 4;
    for (const int hero : {10070, 10080, 10090})
        if (hero != account.offers.at(NewHeroOffer).unitId)
            account.cards.push_back({hero});
    for (int place = 0; server::Card & card : account.cards)
    {
        // Spreads the cards over levels 2 to 6 without chance: places 0 to 4 give 2, 5, 3, 6 and
        // 4. The next line raises `place` before using it, so the first card gets 7 experience,
        // the second 14 and the fourth 28 % 23 = 5.
        card.level = 2 + place * 3 % 5;
        card.exp = ++place * 7 % 23;
    }
    // Must follow the loop, which writes the level and experience of every card.
    account.GetCard(Knight) = {Knight, 3, 14};
    // Replaces the missions numbered 2100 to 2199 with 2100 to 2110, of which the first five, up
    // to 2104, have their first flag set.
    WinTheme(account, 1, 4);
    account.SendPost({.rewardType = "UnitExp", .rewardAmount = 20, .untilAt = now + TimeSpan::FromHours(23.9)});
    account.SendPost({.rewardType = "Key", .rewardId = 302, .rewardAmount = 1});
    account.SendPost({.rewardType = "Heart", .rewardAmount = 10, .untilAt = now + TimeSpan::FromMinutes(59)});
}

// Both names are ten characters long, in wide letters. They are set after MakeVeteran, which
// writes `fortrelName` too.
void MakeVeteranWithWidestNames(server::Account& account)
{
    MakeVeteran(account);
    account.name = "WWWWWWWWWW";
    account.fortrelName = "가나다라마바사아자차";
}

// Leaves NewChapterWindow open, so that a tour can picture it or what its Confirm button uncovers.
void EnterLobby(Tourist& tourist, void (*edit)(server::Account&) = MakeVeteran)
{
    tourist.Arrive({.edit = edit});
    tourist.LoadScene(SceneName::Lobby);
    tourist.player.WaitUntilVisible("NewChapterWindow/Confirm");
}

void EnterHome(Tourist& tourist)
{
    EnterLobby(tourist);
    tourist.player.Tap("NewChapterWindow/Confirm");
}

void TourCards(Tourist& tourist)
{
    Driver& player = tourist.player;
    tourist.Open("Slot0", "card");
    // Pictures the upgrade while it plays; the wait below then holds until its Confirm button
    // shows.
    tourist.Open("CardPage/Upgrade", "card-upgrading");
    player.WaitUntilVisible("UpgradeShow/Confirm");
    tourist.Look("card-upgraded");
    player.Tap("UpgradeShow/Confirm");
    // Going back before the show has gone could act on it instead of on the card page.
    player.WaitUntilGone("UpgradeShow");
    player.Back();

    for (const ResourceUnit* unit : ResourceUnit::GetAll())
    {
        if (unit->type != ResourceUnit::Type::Player || !unit->visible || unit->id == Knight)
            continue;
        const std::string card = Format("Hero{0}", unit->id);
        player.ScrollTo(card);
        // Visit goes back after its picture, so the list is there for the next card's scroll.
        tourist.Visit(card, Format("card-{0}", unit->id));
    }
}

void TourDailyOffers(Tourist& tourist)
{
    Driver& player = tourist.player;
    tourist.Open("ShopList/Daily1", "buy-experience");
    tourist.Open("BuyWindow/Buy", "gained-experience");
    player.Tap("CloseArea");
    player.ScrollTo("ShopList/Daily4");
    player.Tap("ShopList/Daily4");
    tourist.Visit("ExpWindow/Hero[1]", "choose-hero");
    tourist.Open("ShopList/Daily5", "buy-hero");
    tourist.Open("BuyWindow/Buy", "gained-hero");
    tourist.Open("CloseArea", "hero-mission-question");
    // Declines, so that TourShop can carry on in the shop.
    player.Tap("Popup/No");
}

void OpenBox(Tourist& tourist)
{
    Driver& player = tourist.player;
    player.ScrollTo("ShopList/Box2");
    tourist.Look("shop-boxes");
    tourist.Open("ShopList/Box2", "buy-box");
    tourist.Open("BuyWindow/Buy", "box-shut");
    player.Tap("BoxWindow");
    tourist.Look("box-card", 3);
    // Taps once a second until Done shows, so the tour need not know how many cards the box holds.
    for (int taps = 0; taps < MostTaps && !player.IsVisible("BoxWindow/Done"); ++taps)
    {
        player.Tap("BoxWindow");
        player.Wait(1);
    }
    tourist.Look("box-result");
}

void TourSettings(Tourist& tourist)
{
    tourist.Open("SettingsButton", "settings");
    tourist.Visit("SettingsBox/Language", "settings-languages");
    tourist.Visit("ShowCredits", "credits");
    tourist.Visit("SettingsBox/Rename", "rename");
    tourist.Open("SettingsBox/Delete", "delete-question");
    tourist.Visit("Popup/Yes", "delete");
    tourist.Open("SettingsBox/Transfer", "transfer-question");
    // Left open, as no step follows it.
    tourist.Open("Popup/Yes", "transfer-code");
}

} // namespace

void TourHome(Tourist& tourist)
{
    EnterLobby(tourist);
    tourist.Look("news", 2);
    tourist.Open("NewChapterWindow/Confirm", "home");
    tourist.Visit("EliteButton", "elite");
    tourist.Visit("ThemeButton", "themes");
    for (const char* name : {"home-new-theme", "home-locked-theme", "home-coming-theme"})
        tourist.Open("NextTheme", name);
    tourist.Open("HeartCounter", "hearts");
    // Found by its words in the tour's language rather than by a node name.
    tourist.Open(tourist.player.FindText(L("WatchAdvert")), "advert");
    tourist.player.WaitUntilVisible("AdvertDone");
    tourist.Open("AdvertDone", "hearts-gained");
    // The steps above leave windows open, so this goes back until the question with its No button
    // appears, however many presses that takes.
    for (int presses = 0; presses < MostTaps && !tourist.player.IsVisible("Popup/No"); ++presses)
        tourist.player.Back();
    tourist.Look("quit-question");
}

void TourDeck(Tourist& tourist)
{
    EnterHome(tourist);
    tourist.Open("DeckTab", "deck");
    tourist.Visit("Synergy[0]", "synergy");
    TourCards(tourist);
    tourist.Open("BuildingsTab", "buildings");
    for (int id = 0; id < BuildingCount; ++id)
        tourist.Visit(Format("Building{0}", id), Format("building-{0}", id));
}

void TourShop(Tourist& tourist)
{
    EnterHome(tourist);
    tourist.Open("ShopTab", "shop");
    TourDailyOffers(tourist);
    tourist.player.ScrollTo("BoxInfoButton");
    tourist.Open("BoxInfoButton", "box-info");
    tourist.Open("GoldCounter", "shop-gold");
    OpenBox(tourist);
}

void TourServices(Tourist& tourist)
{
    EnterLobby(tourist, MakeVeteranWithWidestNames);
    tourist.Open("NewChapterWindow/Confirm", "home-widest-names");
    tourist.Visit("MissionButton", "missions");
    tourist.Visit("ProfileButton", "profile");
    tourist.Visit("PostButton", "post");
    tourist.Open("ArchiveTab", "ranking");
    // The ranking was opened by a tab, so the tour returns by the home tab before it looks for the
    // settings button.
    tourist.player.Tap("HomeTab");
    TourSettings(tourist);
}

} // namespace ox::playtest
