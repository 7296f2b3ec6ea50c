/*
 * Drives the lobby by tapping named nodes, one short visit at a time, and lists the visits in a
 * table from which a caller can pick. Taps go through helpers that wait for the server and the
 * screen before the next step. Tap is for controls that a visit counts on, while TapAny is for
 * buttons that may be missing or out of reach, and then does nothing. Random choices come from the
 * stream passed in.
 */
#include "playtest/Errands.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/platform/Http.h"
#include "support/Driver.h"
#include "support/Reach.h"

namespace ox::playtest
{
namespace
{

constexpr float AnswerPatienceSeconds = 60;

/// Waits for the server, and for the screen to come to rest.
void Settle(Driver& player)
{
    // The pending requests must be answered before the pause starts, so that the screen has a full
    // second to act on the last answer.
    player.WaitUntil([] { return Http::pendingCount() == 0; }, AnswerPatienceSeconds, "the server");
    player.Wait(1);
}

void Tap(Driver& player, const Driver::Target& target)
{
    player.Tap(target);
    Settle(player);
}

/// Taps the first of that name that is in reach, if any is.
void TapAny(Driver& player, const std::string& path)
{
    // Returns after the first tap, since the matches were gathered before the screen changed. With
    // none in reach it neither taps nor waits.
    for (Node* node : Reach::Matches(path))
        if (player.CanTap(node))
            return Tap(player, node);
}

// Which window opens can differ between offers, so the buttons of both are tried in turn, and
// those out of reach are passed over.
void BuyInShop(Driver& player, const std::string& offer)
{
    Tap(player, "ShopTab");
    player.ScrollTo("ShopList/" + offer);
    Tap(player, "ShopList/" + offer);
    TapAny(player, "BuyWindow/Buy");
    TapAny(player, "ExpWindow/Hero");
    TapAny(player, "ExpWindow/Buy");
}

void TakeADailyOffer(Driver& player, RandomStream& random)
{
    // The upper bound is left out, so this picks Daily0 to Daily5.
    BuyInShop(player, Format("Daily{0}", random.Range(0, 6)));
}

void BuyGold(Driver& player, RandomStream&)
{
    BuyInShop(player, "Gold0");
}

void BuyHearts(Driver& player, RandomStream&)
{
    Tap(player, "HeartCounter");
    Tap(player, "BuyHeartWindow/Buy");
}

void FetchPost(Driver& player, RandomStream& random)
{
    Tap(player, "PostButton");
    TapAny(player, random.Value() < 0.5f ? "PostBoxWindow/Receive" : "PostBoxWindow/ReceiveAll");
    TapAny(player, "ExpWindow/Hero");
    TapAny(player, "ExpWindow/Confirm");
}

void ClaimMissions(Driver& player, RandomStream&)
{
    Tap(player, "MissionButton");
    TapAny(player, "MissionWindow/Claim");
    TapAny(player, "MissionWindow/ClaimGoal");
}

void ReadProfile(Driver& player, RandomStream&)
{
    Tap(player, "ProfileButton");
    TapAny(player, "ProfileWindow/Claim");
}

void UpgradeAHero(Driver& player, RandomStream& random)
{
    Tap(player, "DeckTab");
    Tap(player, Format("DeckScreen/Slot{0}", random.Range(0, 6)));
    TapAny(player, "CardPage/Upgrade");
}

void SwapHeroes(Driver& player, RandomStream&)
{
    Tap(player, "DeckTab");
    player.Drag("DeckScreen/Slot0", "DeckScreen/Slot4");
    // Drag does not go through Tap, so the wait for the server is asked for here.
    Settle(player);
}

void Build(Driver& player, RandomStream& random)
{
    Tap(player, "BuildingsTab");
    if (random.Value() < 0.2f)
        TapAny(player, "ResetPoints");
    TapAny(player, "BuyPoint");
    const std::string building = Format("Buildings/Building{0}", random.Range(0, 6));
    TapAny(player, building + "/Raise1");
    TapAny(player, building);
}

void ReadRankings(Driver& player, RandomStream&)
{
    Tap(player, "ArchiveTab");
    TapAny(player, "NextRanking");
}

void ChooseAChapter(Driver& player, RandomStream&)
{
    Tap(player, "ThemeButton");
    Tap(player, "Theme1");
    TapAny(player, "EliteButton");
}

void Rename(Driver& player, RandomStream& random)
{
    Tap(player, "SettingsButton");
    Tap(player, "SettingsBox/Rename");
    player.Type("RenameWindow/King/Input", Format("Aldith{0}", random.Range(0, 1000)));
    player.Type("RenameWindow/Fortrel/Input", "Hornwall");
    Tap(player, "RenameWindow/Confirm");
    TapAny(player, "Popup/Yes");
}

void AskForATransferCode(Driver& player, RandomStream&)
{
    Tap(player, "SettingsButton");
    Tap(player, "SettingsBox/Transfer");
    TapAny(player, "Popup/Yes");
}

// OpenABox can be listed before its definition because the header declares it; it stands outside
// the unnamed namespace so that other files can call it.
constexpr Errand Errands[] = {
    {"post", FetchPost},
    {"box", OpenABox},
    {"daily offer", TakeADailyOffer},
    {"gold", BuyGold},
    {"hearts", BuyHearts},
    {"missions", ClaimMissions},
    {"profile", ReadProfile},
    {"hero", UpgradeAHero},
    {"deck", SwapHeroes},
    {"buildings", Build},
    {"rankings", ReadRankings},
    {"chapters", ChooseAChapter},
    {"rename", Rename},
    {"transfer code", AskForATransferCode},
};

} // namespace

std::span<const Errand> AllErrands()
{
    // The array has static storage, so the span stays valid for callers.
    return Errands;
}

void OpenABox(Driver& player, RandomStream& random)
{
    BuyInShop(player, Format("Box{0}", random.Range(0, 3)));
}

} // namespace ox::playtest
