/*
 * Edits the player's decks by dragging, by the card menu and by presets, and checks that slots,
 * record and server agree. Each change of a deck is sent to the server, and a scripted peer counts
 * or refuses those requests. The collection below the slots is filtered and sorted, and its
 * choices are remembered over a restart. Synergies are read from the heroes that stand in the
 * slots. Most tests start from a full deck, which leaves one owned hero free to be swapped in.
 */
#include "account/player/ZorvPrefs.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/Gauge.h"
#include "lobby/cards/CardParts.h"
#include "lobby/deck/DeckPanel.h"
#include "services/synergies/SynergyPanel.h"
#include "support/game/LobbyFixture.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using Ids = std::vector<int>;

constexpr int None = PlayerData::EmptySlot;
constexpr int Bram = 10000, Rowan = 10010, Mirelle = 10020, Pip = 10030, Fenna = 10040, Tobin = 10050, Sable = 10060;
// Sable is the one owned hero that isn't in it.
const Ids FullDeck{Bram, Rowan, Mirelle, Pip, Fenna, Tobin};

class DeckEditor : public LobbyFixture
{
protected:
    static DeckPanel& deck() { return *DeckPanel::Instance; }

    /// Every preset begins with these heroes.
    void Open(const Ids& heroes = FullDeck)
    {
        EnterLobby([&](server::Account& account) {
            account.decks.assign(DeckPresetCount, heroes);
            // A level of its own makes Pip stand out when the collection is sorted by level.
            account.GetCard(Pip).level = 3;
        });
        GoToDeck();
    }
    void GoToDeck()
    {
        player.Tap("DeckTab");
        RunFor(0.6f);
    }

    // Works for the slots as well as for the collection. An empty slot is kept as an entry, so the
    // result can be compared place by place.
    template <class Views>
    static Ids HeroesOf(const Views& views)
    {
        Ids ids;
        for (const auto& view : views)
            ids.push_back(view->cardData ? view->cardData->unitId : None);
        return ids;
    }

    /// In the slots, in the record, and on the server.
    void ExpectDeck(const Ids& heroes)
    {
        // Gives the save time to reach the server, whose deck is compared last.
        RunFor(0.1f);
        EXPECT_EQ(HeroesOf(deck().currentDeck), heroes);
        EXPECT_EQ(manager().data.currentDeck(), heroes);
        EXPECT_EQ(ServerAccount().decks.at(manager().data.currentDeckPreset), heroes);
    }
};

TEST_F(DeckEditor, EachPresetIsEditedByDragAndOutlivesARestart)
{
    Open();
    ScriptedPeer peer;
    // The three edits cover a hero dragged onto a slot, a slot dragged onto a hero, and one slot
    // dragged onto another, which swaps the two.
    const std::vector<Ids> edited{{Sable, Rowan, Mirelle, Pip, Fenna, Tobin},
                                  {Bram, Sable, Mirelle, Pip, Fenna, Tobin},
                                  {Bram, Rowan, Tobin, Pip, Fenna, Mirelle}};

    player.Drag("Hero10060", "Slot0");
    ExpectDeck(edited[0]);

    player.Tap("Preset1");
    ExpectDeck(FullDeck);
    player.Drag("Slot1", "Hero10060");
    ExpectDeck(edited[1]);

    player.Tap("Preset2");
    player.Drag("Slot2", "Slot5");
    ExpectDeck(edited[2]);
    // One request for each edit; changing the preset sends none of these.
    EXPECT_EQ(peer.RequestsFor("/deck/set").size(), 3u);
    EXPECT_EQ(ServerAccount().decks, edited);

    RestartIntoLobby();
    // The preset that was chosen last is still the current one after the restart.
    ExpectDeck(edited[2]);
    player.Tap("HomePreset0");
    ExpectDeck(edited[0]);
    ExpectInStepWithServer();
}

TEST_F(DeckEditor, EmptySlotsTakeHeroesFromOtherSlotsAndFromBetweenThem)
{
    Open({Bram, None, Mirelle, None, None, None});
    // A drop on an empty slot moves the hero and leaves its old slot empty.
    player.Drag("Slot2", "Slot5");
    ExpectDeck({Bram, None, None, None, None, Mirelle});

    player.Press("Hero10010");
    player.MoveTo("Slot3");
    // A slot lights up while a hero is held over it and gets its old colour back once the drag has
    // moved on.
    EXPECT_EQ(deck().currentDeck[3]->bg->color, (Color{1, 1, 0, 0.5f}));
    CheckScreen("dragging");
    player.MoveTo("NoSynergy");
    player.Release();
    // Released away from the slots, the hero takes slot 1, the first empty one, and not slot 3
    // that it passed over.
    ExpectDeck({Bram, Rowan, None, None, None, Mirelle});
    EXPECT_EQ(deck().currentDeck[3]->bg->color, (Color{1, 1, 1, 0.4f}));
}

TEST_F(DeckEditor, ARefusedDropChangesNothingAndPutsTheHeroBack)
{
    Open();
    ScriptedPeer peer;
    // The drops aim at a hero already in the deck, one not owned, places that hold no card, and a
    // card in the collection; the last one drags a hero not owned onto a slot.
    const std::pair<const char*, const char*> drops[]{
        {"Slot0", "Hero10010"},     {"Slot0", "Hero10070"},     {"Slot0", "Filter"},
        {"Hero10060", "Synergies"}, {"Hero10060", "Hero10000"}, {"Hero10070", "Slot1"},
    };
    for (const auto& [from, to] : drops)
    {
        SCOPED_TRACE(std::string(from) + " onto " + to);
        player.Drag(from, to);
        ExpectDeck(FullDeck);
        // The picture moves with the drag, so after a refusal it must be back at its card's
        // origin.
        EXPECT_EQ(player.Find(from).Get<DraggableUnitCard>()->unitObj->anchoredPosition, Vec2(0));
    }
    EXPECT_TRUE(peer.RequestsFor("/deck/set").empty());
}

TEST_F(DeckEditor, ADragCutOffByFocusLossDropsNothingAndLeavesItsSlotUsable)
{
    Open();
    player.Press("Slot0");
    player.MoveTo("Slot1");
    Input::PostFocus(false);
    // The loss of focus is handled in this step, before the release, which then finds no drag left
    // to drop.
    Step();
    player.Release();
    Input::PostFocus(true);
    ExpectDeck(FullDeck);

    // A slot that still believed it was being dragged would not open the card on a tap.
    player.Tap("Slot0");
    EXPECT_TRUE(player.IsVisible("CardPage"));
}

TEST_F(DeckEditor, AFailedSaveIsToldAndKeepsTheEditForTheNextToSend)
{
    Open();
    ScriptedPeer peer;
    peer.Refuse("/deck/set", 400, "Refusal_HeroNotOwned");
    std::vector<std::string> log;
    // The listener refers to the list above it and is destroyed first.
    const Log::Listener listener([&log](Log::Level, std::string_view line) { log.emplace_back(line); });
    player.Drag("Hero10060", "Slot0");
    RunFor(0.2f);
    EXPECT_TRUE(Message().starts_with(L("SaveDeckFailed"))) << Message();
    EXPECT_THAT(log, testing::Contains("SaveDeck error: " + L("Refusal_HeroNotOwned"))) << "beside the message";
    player.Tap(lobby().popup->okButton);
    // The edit stays on the screen although the server still has the old deck.
    EXPECT_TRUE(deck().IsInDeck(Sable));
    EXPECT_EQ(ServerAccount().decks[0], FullDeck);

    player.Drag("Slot1", "Slot2");
    // A save carries the whole deck, so the swap of Rowan and Mirelle also brings Sable, whose own
    // save was refused.
    ExpectDeck({Sable, Mirelle, Rowan, Pip, Fenna, Tobin});
}

TEST_F(DeckEditor, FilterAndSortChooseTheCollectionAndAreRemembered)
{
    Open();
    const Ids missing{10070, 10080, 10090, 10100, 10110};
    // Before sorting, the hero outside the deck comes first. Sorted by level, Pip leads with level
    // 3 and the others follow.
    EXPECT_EQ(HeroesOf(deck().unitCards), (Ids{Sable, Bram, Rowan, Mirelle, Pip, Fenna, Tobin}));
    EXPECT_EQ(HeroesOf(deck().noCards), missing);
    player.ScrollTo("Hero10110");

    player.Tap("Sort");
    player.Tap("Filter");
    EXPECT_EQ(HeroesOf(deck().unitCards), (Ids{Pip, Bram, Rowan, Mirelle, Fenna, Tobin, Sable}));
    EXPECT_TRUE(deck().noCards.empty());

    // Each tap moves to the next filter: first the owned heroes, then the missing ones, then those
    // owned but not in the deck, which is Sable alone.
    player.Tap("Filter");
    EXPECT_TRUE(deck().unitCards.empty());
    EXPECT_EQ(HeroesOf(deck().noCards), missing);

    player.Tap("Filter");
    RestartIntoLobby();
    GoToDeck();
    EXPECT_EQ(HeroesOf(deck().unitCards), Ids{Sable});
    EXPECT_EQ(player.TextOf("Sort"), "By level");

    // A stored number that stands for no filter falls back to showing everything.
    ZorvPrefs::SetInt("DeckFilterCondition", 17);
    ShowLobby();
    GoToDeck();
    EXPECT_EQ(player.TextOf("Filter"), "All");
}

TEST_F(DeckEditor, SynergiesFollowTheDeck)
{
    Open({Bram, Rowan, Tobin, None, None, None});
    // Counts afresh at each call, as the list changes with the deck.
    const auto items = [this] { return player.Find("SynergyList").GetAllInChildren<SynergyItem>().size(); };
    EXPECT_EQ(items(), 1u);
    EXPECT_FALSE(player.IsVisible("NoSynergy"));

    player.Tap("Synergy[0]");
    player.Tap("SynergyInfo");
    EXPECT_EQ(player.TextOf("SynergyInfo"), L("SynergyDesc_1"));
    player.Tap("Preset0");
    EXPECT_FALSE(player.IsVisible("SynergyInfo"));

    // The same heroes in other slots keep the synergy, and its icon moves along with the hero.
    player.Drag("Slot0", "Slot4");
    Step();
    EXPECT_EQ(items(), 1u);
    EXPECT_FALSE(player.IsVisible("Slot0/SynergyIcon"));
    EXPECT_TRUE(player.IsVisible("Slot4/SynergyIcon"));

    // Puts Mirelle in Bram's place; without Bram the synergy is gone.
    player.Drag("Hero10020", "Slot4");
    Step();
    EXPECT_EQ(items(), 0u);
    EXPECT_TRUE(player.IsVisible("NoSynergy"));
}

TEST_F(DeckEditor, AHeroAtTheHighestLevelReadsMaxOnAnEmptyGaugeInItsPlainLook)
{
    EnterLobby([](server::Account& account) {
        account.decks.assign(DeckPresetCount, FullDeck);
        account.GetCard(Rowan) = {Rowan, 10, 3};
    });
    GoToDeck();
    for (const char* view : {"Slot1", "Hero10010"})
    {
        const UnitCard& card = *player.Find(view).Get<UnitCard>();
        // The card has 3 experience, but the small views set their gauge to 1 of 0, whereas the
        // card window keeps the card's own number.
        EXPECT_EQ(std::pair(card.expGauge->value(), card.expGauge->maxValue()), std::pair(1, 0)) << view;
        EXPECT_EQ(card.expGauge->gauge->fillAmount, 0) << view;
        EXPECT_EQ(card.gaugeCond->value(), CardParts::Collecting) << view;
        EXPECT_EQ(player.TextOf(std::string(view) + "/Exp"), "MAX") << view;
    }
}

TEST_F(DeckEditor, TheCardMenuEquipsOneSlotAtATime)
{
    Open({Bram, Rowan, None, Pip, Fenna, Tobin});
    // Hands the menu its entry and action directly, then taps the entry, so what is tested is the
    // equipping and not the way to the menu.
    const auto equip = [this](const char* hero) {
        deck().OnClickCardImpl(*player.Find(hero).Get<UnitCard>(), "Ok",
                               {deck(), [](UnitCard& card) { deck().EquipCard(card); }});
        player.Tap("CardMenu/Entry1");
        EXPECT_FALSE(player.IsVisible("CardMenu"));
    };

    equip("Hero10000");
    EXPECT_EQ(Toast(), L("AlreadyUsingUnit"));
    // Mirelle fills the one gap, slot 2. From then on the deck is full, and Sable is turned away.
    equip("Hero10020");
    ExpectDeck(FullDeck);
    equip("Hero10060");
    EXPECT_EQ(Toast(), L("DeckFull"));

    Await(deck().RemoveFromDeck(0));
    // Removing a hero leaves a gap in its place; the others don't move up.
    ExpectDeck({None, Rowan, Mirelle, Pip, Fenna, Tobin});

    deck().SnapTo(player.Find("Hero10110"));
    // The hero is the last of the collection, so snapping to it scrolls to the very end, which is
    // position 0.
    EXPECT_NEAR(deck().scrollView->normalizedPosition().y, 0, 0.001f);
}

} // namespace
} // namespace ox
