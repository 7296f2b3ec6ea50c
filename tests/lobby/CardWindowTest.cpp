/*
 * Opens the window of a hero's card and upgrades the hero, with the show that follows, its
 * messages and its look at the highest level. The account is prepared so that experience and gold
 * are just enough, too little, or plentiful. An upgrade runs from the window's button over the
 * server's answer to the show, and ends with a confirmation that returns to the window. The window
 * belongs to the deck panel, so some tests show a card in it directly instead of tapping through
 * the deck.
 */
#include "engine/audio/Audio.h"
#include "foundations/data/ResourceUnit.h"
#include "foundations/ui/displays/Gauge.h"
#include "lobby/cards/CardInfoPanel.h"
#include "lobby/cards/CardParts.h"
#include "lobby/cards/CardUpgradeEffect.h"
#include "lobby/deck/DeckPanel.h"
#include "support/game/LobbyFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ox
{
namespace
{

class CardWindow : public LobbyFixture
{
protected:
    /// Opens the window of Bram.
    void Open(int level, int exp, int gold)
    {
        // Replaces the hero's whole card before the lobby is entered. The first slot of the deck
        // then leads to this card.
        EnterLobby([&](server::Account& account) {
            account.GetCard(10000) = {10000, level, exp};
            account.gold = gold;
        });
        player.Tap("DeckTab");
        player.Tap("Slot0");
    }

    // Expects an upgrade to be under way. It returns when the show has gone, so the window below
    // can be read at once.
    void Confirm()
    {
        player.WaitUntilVisible("UpgradeShow/Confirm");
        RunFor(0.4f);
        player.Tap("UpgradeShow/Confirm");
        player.WaitUntilGone("UpgradeShow");
    }
};

TEST_F(CardWindow, AnUpgradeIsPaidAndShownStepByStep)
{
    // The step from level 3 takes 10 experience and 200 gold, which leaves 4 of the next 20 and 50
    // gold.
    Open(3, 14, 250);
    const auto health = [](int level) {
        return std::to_string(ResourceUnit::GetCardLevelValue(ResourceUnit::Get(10000)->hp, level));
    };
    EXPECT_EQ(player.TextOf("Stats/Health/Value"), health(3) + "  <color=#71eb72>▶ " + health(4) + "</color>");

    player.Tap("CardPage/Upgrade");
    player.WaitUntilVisible("UpgradeShow");
    EXPECT_EQ(player.TextOf("UpgradeShow/Level"), "3");
    EXPECT_EQ(player.TextOf("UpgradeShow/Exp"), "14/10");
    // Going back during the show must not end it; the checks below still find it running.
    player.Back();
    RunFor(1.6f);
    player.Screenshot("upgrading");

    player.WaitUntilVisible("UpgradeShow/Confirm");
    RunFor(0.4f);
    CheckScreen("upgraded");
    EXPECT_EQ(player.TextOf("UpgradeShow/Level"), "4");
    EXPECT_EQ(player.TextOf("UpgradeShow/Exp"), "4/20");
    EXPECT_EQ(player.TextOf("UpgradeShow/Health/Value"), health(4));
    EXPECT_TRUE(player.IsVisible("Unlocked0"));
    EXPECT_FALSE(player.IsVisible("Unlocked1"));
    EXPECT_EQ(std::ranges::count(Audio::history(), "se_card_levelup_02"), 3);

    Confirm();
    EXPECT_EQ(player.TextOf("Stats/Health/Value"), health(4));
    // With 4 of 20 experience there is nothing more to upgrade.
    EXPECT_FALSE(player.IsVisible("CardPage/Upgrade"));
    EXPECT_EQ(manager().data.gold, 50);
    ExpectInStepWithServer();

    player.Back();
    EXPECT_FALSE(player.IsVisible("CardPage"));
    // The step back closed the window and went no further: no question or message came up.
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(player.TextOf("Slot0/Level"), "4");
}

TEST_F(CardWindow, SkippedShowsLeadToTheHighestLevel)
{
    // Enough experience and gold for both steps, from 8 to 9 and from 9 to 10.
    Open(8, 1500, 30000);
    for (const char* level : {"9", "10"})
    {
        player.Tap("CardPage/Upgrade");
        player.WaitUntilVisible("UpgradeShow");
        // A tap on a bare spot of the screen skips the show, after which the confirmation can be
        // tapped without waiting.
        player.Tap(Vec2(40, 640));
        EXPECT_TRUE(player.CanTap("UpgradeShow/Confirm"));
        // The third unlocked entry belongs to level 10 and must not show at 9.
        EXPECT_EQ(player.IsVisible("Unlocked2"), level == std::string("10"));
        if (level == std::string("10"))
        {
            const CardUpgradeEffect& show = *DeckPanel::Instance->cardInfoPanel->cardUpgradeEffect;
            EXPECT_EQ(player.TextOf("UpgradeShow/Exp"), L("MaxLevel"));
            EXPECT_EQ(show.expGauge->gauge->fillAmount, 0) << "the show ends on an empty gauge";
            // Nothing is left to collect for at the highest level, so the show ends on the plain
            // look rather than the one for a ready upgrade.
            EXPECT_EQ(show.gauge->value(), CardParts::Collecting);
            RunFor(0.4f);
            CheckScreen("upgraded-to-highest-level");
        }
        Confirm();
        EXPECT_EQ(player.TextOf("CardPage/Level"), level);
    }
    EXPECT_EQ(player.TextOf("CardPage/Exp"), L("MaxLevel"));
    EXPECT_FALSE(player.IsVisible("CardPage/Upgrade"));
    player.Tap("CardPage/Close");
    EXPECT_EQ(player.TextOf("Slot0/Exp"), "MAX");
    const UnitCard& slot = *DeckPanel::Instance->currentDeck.at(0);
    EXPECT_EQ(slot.expGauge->gauge->fillAmount, 0);
    EXPECT_EQ(slot.gaugeCond->value(), CardParts::Ready) << "the slot keeps the look it had at level 9";
    ExpectInStepWithServer();
}

TEST_F(CardWindow, AtTheHighestLevelTheGaugeIsEmptyAndKeepsItsLook)
{
    Open(3, 14, 0);
    CardInfoPanel& window = *DeckPanel::Instance->cardInfoPanel;
    // The look depends on the experience, 14 of 10, and not on the gold, of which there is none.
    EXPECT_EQ(window.gauge->value(), CardParts::Ready);

    window.Show(std::make_shared<CardData>(10000, 10, 7), true);
    // The highest level has no next amount, so the gauge's maximum is 0. Its fill must then be 0
    // and not the result of 7 divided by 0.
    EXPECT_EQ(std::pair(window.expGauge->value(), window.expGauge->maxValue()), std::pair(7, 0));
    EXPECT_EQ(window.expGauge->gauge->fillAmount, 0);
    // Showing this card leaves the look as the card before it had set it.
    EXPECT_EQ(window.gauge->value(), CardParts::Ready);
    EXPECT_EQ(player.TextOf("CardPage/Exp"), L("MaxLevel"));
    CheckScreen("card-highest-level");
}

TEST_F(CardWindow, TooLittleGoldSendsNothing)
{
    // One gold less than the price of 200, so the game itself turns the upgrade down and the
    // server isn't asked.
    Open(3, 14, 199);
    ScriptedPeer peer;
    player.Tap("CardPage/Upgrade");
    EXPECT_EQ(Toast(), L("NotEnoughMoney"));
    EXPECT_TRUE(peer.RequestsFor("/card").empty());
}

TEST_F(CardWindow, ItStaysOpenWhileTheAnswerIsLateAndOffersAgainAfterARefusal)
{
    Open(3, 14, 250);
    // Takes the gold away on the server while the game still believes in 250. It therefore sends
    // the upgrade, and the refusal comes from the server.
    localServer.EditAccount("tester", [](server::Account& account) { account.gold = 0; });
    ScriptedPeer peer;
    peer.Delay("/card", 2);
    player.Tap("CardPage/Upgrade");
    // Falls into the two seconds before the answer; the window must ignore it, and the upgrade
    // can't be sent twice because its button is hidden.
    player.Tap("CardPage/Close");
    EXPECT_TRUE(player.IsVisible("CardPage"));
    EXPECT_FALSE(player.IsVisible("CardPage/Upgrade"));

    player.WaitUntil([] { return Message().starts_with(L("UnitUpgradeFailed")); });
    player.Tap("Popup/Ok");
    EXPECT_TRUE(player.IsVisible("CardPage/Upgrade"));
    EXPECT_EQ(player.TextOf("CardPage/Level"), "3");
}

TEST_F(CardWindow, AnAttackOfSeveralBlowsSaysHowManyNowAndAtTheNextLevel)
{
    EnterLobby();
    // Picks the hero by its data rather than by id; without a hero of three blows this throws.
    const ResourceUnit& hero =
        *ResourceUnit::GetAll([](const ResourceUnit& unit) { return unit.GetValueInt("AttackCount") == 3; }).at(0);
    DeckPanel::Instance->cardInfoPanel->Show(std::make_shared<CardData>(hero.id, 1, 5), true);
    RunFor(0.5f);
    // The number of blows has to follow the damage on both sides of the arrow.
    EXPECT_THAT(player.TextOf("Stats/Attack/Value"), testing::MatchesRegex("[0-9]+X3  <.*> ?▶ [0-9]+X3</color>"));
}

TEST_F(CardWindow, AHeroNotOwnedHasNoLevelAndNoUpgrade)
{
    Open(3, 14, 250);
    // Closes Bram's window first, so that the collection behind it can be tapped.
    player.Back();
    player.Tap("Hero10070");
    CheckScreen("card-not-owned");
    EXPECT_TRUE(player.IsVisible("NotOwned"));
    for (const char* part : {"CardPage/Level", "CardPage/Exp", "CardPage/Upgrade", "DevExp"})
        EXPECT_FALSE(player.IsVisible(part)) << part;
}

} // namespace
} // namespace ox
