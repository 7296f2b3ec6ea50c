/*
 * Reads the server's settings from Datas/Server.xml into a Tuning and refuses a file with missing
 * or out-of-range values. Load hands the sections to readers that share Section, Rows and Number
 * for their checks, and these fail on the element at fault. Code that uses a loaded Tuning can
 * rely on the ranges checked here.
 */
#include "server/Tuning.h"

#include "engine/platform/Content.h"
#include "foundations/common/Collections.h"
#include "foundations/data/ResourceManager.h"
#include "foundations/data/ResourceUnit.h"
#include "foundations/data/XmlFields.h"
#include "server/Account.h"

namespace ox::server
{
namespace
{

/// With gold, gems and a new hero, that fills the six cells of the box window.
constexpr int MaxExpDraws = 3;

XmlElement Section(XmlElement parent, std::string_view name)
{
    const XmlElement section = parent.Child(name);
    if (!section)
        parent.Fail(Format("<{0}> is missing", name));
    return section;
}

std::vector<XmlElement> Rows(XmlElement parent, std::string_view name, int count)
{
    std::vector<XmlElement> rows = parent.Children(name);
    // A surplus is refused as well as a shortage, so the shop has exactly DailyOfferCount offers
    // and BoxCount boxes.
    if (std::ssize(rows) != count)
        parent.Fail(Format("there must be {0} of <{1}>", count, name));
    return rows;
}

int Number(XmlElement element, std::string_view name, int least = 0, int most = 100'000)
{
    // The fallback for a missing attribute lies just below the range, so the check that follows
    // catches it: with `least` at 1 a missing TokenHours reads as 0 and fails.
    const int number = Utility::GetAttributeInt(element, name, least - 1);
    if (number < least || number > most)
        element.Fail(Format("{0} must be a number from {1} to {2}", name, least, most));
    return number;
}

void ReadTimes(XmlElement signIn, XmlElement day, Tuning& tuning)
{
    tuning.tokenLife = TimeSpan::FromHours(Number(signIn, "TokenHours", 1));
    tuning.expiredTokenKept = TimeSpan::FromDays(Number(signIn, "ExpiredTokenDays", 1));
    tuning.transferCodeLife = TimeSpan::FromHours(Number(signIn, "TransferCodeHours", 1));
    // Hours of the day run from 0 to 23; the lives read here start at 1, so none of them can be
    // zero.
    tuning.dayStart = TimeSpan::FromHours(Number(day, "StartHourUtc", 0, 23));
    tuning.dealKeyLife = TimeSpan::FromHours(Number(signIn, "DealKeyHours", 1));
    tuning.missionsPerDay = Number(day, "Missions");
    tuning.adHeartRefillsPerDay = Number(day, "AdHeartRefills");
}

void ReadNewAccount(XmlElement element, Tuning& tuning)
{
    tuning.startGold = Number(element, "Gold");
    tuning.startCash = Number(element, "Cash");
    for (const XmlElement hero : element.Children("Hero"))
    {
        const int id = Number(hero, "ID");
        if (!ResourceUnit::Get(id) || Utility::Contains(tuning.startHeroes, id))
            hero.Fail("the hero is unknown or named twice");
        tuning.startHeroes.push_back(id);
    }
    // NewAccount copies the first DeckSize heroes into the decks and would read past the end of a
    // shorter list. Their order in the list therefore decides who is in a new player's decks.
    if (std::ssize(tuning.startHeroes) < DeckSize)
        element.Fail("there are too few heroes for a deck");

    const XmlElement post = Section(element, "WelcomePost");
    tuning.welcomeGold = Number(post, "Gold");
    tuning.welcomePostLife = TimeSpan::FromDays(Number(post, "Days", 1));
}

void ReadRuns(XmlElement element, Tuning& tuning)
{
    const auto readPay = [](XmlElement pay) { return Tuning::RunPay{Number(pay, "PerStage"), Number(pay, "ForWin")}; };
    tuning.runGold = readPay(Section(element, "Gold"));
    tuning.runExp = readPay(Section(element, "Exp"));
    tuning.percentPerLaterTheme = Number(element, "PercentPerLaterTheme");
    tuning.rankingRows = Number(element, "RankingRows");
}

void ReadShop(XmlElement element, Tuning& tuning)
{
    tuning.secondBoxFreeEveryDays = Number(element, "SecondBoxFreeEveryDays", 1);
    for (const XmlElement offer : Rows(element, "Offer", DailyOfferCount))
    {
        const int itemId = Number(offer, "Item");
        if (itemId != HeroExpItemId && itemId != ChosenExpItemId && itemId != NewHeroItemId)
            offer.Fail("a daily offer is of experience or of a hero");
        // Exp is required and at least 1 even for an offer of NewHeroItemId.
        tuning.dailyOffers.push_back({itemId, Number(offer, "Exp", 1), Utility::GetAttributeBool(offer, "Free")});
    }
    for (const XmlElement box : Rows(element, "Box", BoxCount))
        tuning.boxes.push_back({Number(box, "ExpDraws", 1, MaxExpDraws), Number(box, "NewHeroPercent", 0, 100),
                                Number(box, "CashPercent", 0, 100), Number(box, "Cash")});
}

} // namespace

Tuning Tuning::Load()
{
    // The tables must come first, because ReadNewAccount looks the starting heroes up through
    // ResourceUnit::Get.
    ResourceManager::Load();
    const XmlDocument file = Content::ReadXml("Datas/Server.xml");
    const XmlElement root = file.root();

    // The readers append to the lists, so they need a Tuning that is still empty.
    Tuning tuning;
    ReadTimes(Section(root, "SignIn"), Section(root, "Day"), tuning);
    ReadNewAccount(Section(root, "NewAccount"), tuning);
    ReadRuns(Section(root, "Runs"), tuning);
    ReadShop(Section(root, "Shop"), tuning);
    return tuning;
}

} // namespace ox::server
