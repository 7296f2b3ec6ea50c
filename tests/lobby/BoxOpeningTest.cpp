/*
 * Buys boxes in the shop and taps through their opening, from the single draws to the grid of
 * results. Most tests script the server's answer, so that the draws are known; the test of an
 * interrupted opening lets the local server draw. The checks cover the order of the draws, what is
 * granted and when, and which messages follow. An opening in progress is also held in the
 * preferences, from where the next start can show it again.
 */
#include "account/player/ZorvPrefs.h"
#include "lobby/shop/GachaResultItem.h"
#include "support/game/ShopFixture.h"

#include <limits>

namespace ox
{
namespace
{

class BoxOpening : public ShopFixture
{
protected:
    static GachaPanel& window() { return *shop().gachaPanel; }

    // The peer lives as long as this call, so its scripted answer serves this one purchase. The
    // gold passed here is the player's total after the deal, not the amount gained.
    void BuyBoxes(std::vector<GachaResultCollection> boxes, int goldAfter = 5000)
    {
        ScriptedPeer peer;
        peer.Answer("/shop", BoxAnswer(std::move(boxes), goldAfter));
        Buy("Box2");
    }

    /// What each cell of the grid is named; empty for one that is hidden.
    static std::vector<std::string> Cells()
    {
        std::vector<std::string> names;
        // A hidden cell still adds an empty name, so an index in the result is the cell's place in
        // the grid.
        for (const auto& cell : window().resultItems)
            names.push_back(cell->IsActive() ? cell->typeText->text : "");
        return names;
    }
};

TEST_F(BoxOpening, GoldComesFirstAndANewHeroLastAndOnlyTheHeroCannotBeHurried)
{
    EnterShop();
    // The draws are listed almost in reverse of the order they are shown in, which proves that the
    // window sorts them. No hero has the id 4242.
    BuyBoxes(
        {{{{"Unit", UnownedHero, 1}, {"UnitExp", Knight, 3}, {"UnitExp", 4242, 3}, {"Cash", 0, 5}, {"Gold", 0, 70}}}});

    // Three taps in a row get no further than the gold draw.
    player.Tap("BoxWindow");
    player.Tap("BoxWindow");
    player.Tap("BoxWindow");
    EXPECT_TRUE(player.Find("GoldDraw").IsActive());
    RunFor(0.6f);
    EXPECT_EQ(player.TextOf("GoldDraw/Value"), "+70");
    // Of five draws the gold is on show and the unknown hero's is left out, so experience, gems
    // and the new hero remain.
    EXPECT_EQ(player.TextOf("Remaining/Count"), "3") << "the unknown hero's draw is skipped";

    player.Tap("BoxWindow");
    player.WaitUntilVisible("ExpDraw/Card");
    // The gauge starts from the experience held before the box and then fills by the three that
    // were drawn.
    EXPECT_EQ(player.TextOf("ExpDraw/Exp"), "0/5");
    RunFor(2);
    EXPECT_EQ(player.TextOf("ExpDraw/Exp"), "3/5");
    EXPECT_FALSE(player.IsVisible("Omen"));

    player.Tap("BoxWindow");
    player.WaitUntilVisible("GemDraw/Heap");
    EXPECT_TRUE(player.IsVisible("Omen"));

    player.Tap("BoxWindow");
    player.Tap("BoxWindow");
    // Even after two taps the hero's card has to be waited for.
    EXPECT_FALSE(player.IsVisible("HeroDraw/Card"));
    player.WaitUntilVisible("HeroDraw/Card");
    TapToResult();
    // The unknown hero's draw keeps its place as an empty third cell; the sixth is empty because
    // there were five draws.
    EXPECT_EQ(Cells(), (std::vector<std::string>{"Gold", "EXP", "", "Gems", "New hero", ""}));

    player.Tap("BoxWindow/Done");
    player.Tap("Popup/Yes");
    RunFor(1);
    EXPECT_EQ(lobby().screenScroller->currentScreen(), LobbyScreen::Home);
}

TEST_F(BoxOpening, SeveralBoxesOpenInTurnPayOnceAndAskOnce)
{
    EnterShop();
    // 5300 is the starting 5000 plus 100 and 200 from the two boxes. The new hero is in the first
    // box, so a question asked too early would show after that one.
    BuyBoxes({{{{"Gold", 0, 100}, {"Unit", UnownedHero, 1}}}, {{{"Gold", 0, 200}, {"UnitExp", Knight, 4}}}}, 5300);
    TapToResult();
    player.Tap("BoxWindow/Done");
    // A box is still waiting, so the question about the new hero is held back until the last one
    // is done.
    EXPECT_EQ(Message(), "");

    TapToResult();
    EXPECT_EQ(player.TextOf("Cell0/Amount"), "+200");
    player.Tap("BoxWindow/Done");
    EXPECT_EQ(manager().data.gold, 5300);
    EXPECT_EQ(manager().GetCard(Knight)->exp, 4);
    EXPECT_EQ(Message(), L("NewUnitMission_Alert"));
    player.Tap("Popup/No");
    EXPECT_EQ(Message(), "");

    // An answer without boxes closes the buying window and opens nothing.
    BuyBoxes({});
    EXPECT_FALSE(player.IsVisible("BuyWindow"));
    EXPECT_FALSE(player.IsVisible("BoxWindow"));
}

TEST_F(BoxOpening, ABoxThatTheGameCannotHoldIsRefusedAndChangesNothing)
{
    EnterShop();
    const int knightExp = manager().GetCard(Knight)->exp;
    // Added to the 5000 gold already held, this amount would leave the range of an int.
    const std::vector<GachaResult> boundlessGold{{"Gold", 0, std::numeric_limits<int>::max()}};
    // Here each draw is harmless and it is their number that is refused.
    const std::vector<GachaResult> thousands(100000, {"UnitExp", Knight, 1});
    for (const std::vector<GachaResult>& draws : {boundlessGold, thousands})
    {
        BuyBoxes({GachaResultCollection{.gacha = draws}});
        // The server may have sold the box.
        EXPECT_EQ(Message(), L("DealMayHaveGoneThrough") + "\n\n<size=24>" + L("UnusableAnswer") + "</size>")
            << draws.size();
        CheckScreen("box-refused");
        player.Tap("Popup/Ok");
        player.Tap("BuyWindow/Close");
        EXPECT_FALSE(player.IsVisible("BoxWindow"));
        EXPECT_EQ(manager().data.gold, 5000);
        EXPECT_EQ(manager().GetCard(Knight)->exp, knightExp);
    }
}

TEST_F(BoxOpening, TheDrawsOfABoxReloadTheScreensOnce)
{
    EnterShop();
    const int knightExp = manager().GetCard(Knight)->exp;
    int reloads = 0;
    // Declared after the counter, so it is destroyed before the int that the callback refers to.
    const Lifetime listening;
    manager().Subscribe(GameManager::CallbackType::CardExp, listening, [&reloads] { ++reloads; });
    BuyBoxes(
        {GachaResultCollection{.gacha = {{"UnitExp", Knight, 1}, {"UnitExp", Knight, 2}, {"UnitExp", Knight, 3}}}});
    // Three draws add 1 + 2 + 3 = 6 experience, yet the listeners are called once for the whole
    // box.
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(manager().GetCard(Knight)->exp, knightExp + 6);
}

TEST_F(BoxOpening, AnOpeningThatWasCutShortIsShownAgainButGrantsNothing)
{
    // The account holds stacked boxes and no answer is scripted, so the amount of gold isn't known
    // beforehand and is read from the screen.
    EnterShop([](server::Account& account) { account.boxes[2].stack = 3; });
    Buy("Box2");
    player.Tap("BoxWindow");
    player.WaitUntilVisible("GoldDraw/Heap");
    RunFor(1);
    const std::string gold = player.TextOf("GoldDraw/Value");

    RestartIntoLobby();
    EXPECT_EQ(player.Find("Chest2/Scroll").Get<Image>()->sprite, ResourceShopItem::Get(302)->upIconSprite());
    // The replayed opening must show the same gold as before the restart, while the player's
    // record still agrees with the server's.
    TapToResult();
    EXPECT_EQ(player.TextOf("Cell0/Amount"), gold);
    ExpectInStepWithServer();

    // Once the results have been reached, another start has nothing left to show.
    RestartIntoLobby();
    EXPECT_FALSE(player.IsVisible("BoxWindow"));
}

TEST_F(BoxOpening, HeldDrawsThatCannotBeReadAreDropped)
{
    LogIn();
    const char* readable = R"({"list":[{"type":"Gold","unitId":0,"count":5}]})";
    // The cases are a broken list, and a readable list under two item ids for which no opening is
    // shown. Each must also lose its stored id, or it would be tried again at the next start.
    for (const auto& [itemId, draws] : {std::pair{300, "{broken"}, std::pair{999, readable}, std::pair{400, readable}})
    {
        ZorvPrefs::SetInt("HoldedGachaID", itemId);
        ZorvPrefs::SetString("HoldedGachaList", draws);
        ShowLobby();
        EXPECT_FALSE(player.IsVisible("BoxWindow"));
        EXPECT_FALSE(ZorvPrefs::HasKey("HoldedGachaID"));
    }
}

} // namespace
} // namespace ox
