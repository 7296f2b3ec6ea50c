/*
 * Exercises the client's account state against known inputs: gold, hearts, experience, cards,
 * decks, buildings, missions and gacha, then the price tag, stored preferences and the bad-word
 * filter. The player-state tests call GameManager or hand it a parsed server answer, then compare
 * the fields of its data with the changes it announced. The fixture records those changes in
 * order, and reading them empties the record, so each check covers what happened since the
 * previous one. Level-up and mission tests add a scripted peer that delays, drops or replaces
 * answers.
 */
#include "account/Price.h"
#include "account/StandInScene.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/JsonRecord.h"
#include "foundations/common/Colors.h"
#include "foundations/common/Constants.h"
#include "foundations/common/text/BadwordFilter.h"
#include "foundations/data/ResourceBuilding.h"
#include "foundations/data/ResourceSynergy.h"
#include "foundations/data/ResourceUnit.h"
#include "support/game/ScriptedPeer.h"

#include <gmock/gmock.h>

#include <limits>

namespace ox
{
namespace
{
using Change = GameManager::CallbackType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int FirstHero = 10000;
constexpr int SecondHero = 10010;
constexpr int ThirdHero = 10020;

template <class Answer>
Answer Read(std::string_view json)
{
    return FromJson<Answer>(json).value();
}

class PlayerStateTest : public GameFixture
{
protected:
    // Subscribes one recorder for each change number from 0 to Gacha. A kind numbered above Gacha
    // would go unrecorded, and the checks on exact sequences would not notice it.
    PlayerStateTest()
    {
        for (int number = 0; number <= static_cast<int>(Change::Gacha); ++number)
            game.Subscribe(Change(number), _listening, [this, number] { _heard.push_back(Change(number)); });
    }

    /// The changes announced since the last call.
    std::vector<Change> Heard() { return std::exchange(_heard, {}); }

    // The server account gets one gold more than the first upgrade costs and two experience more
    // than it needs, so a successful upgrade leaves exactly 1 gold and 2 experience. Changes
    // announced by the login are thrown away so that tests start with an empty record.
    void LogInWithUpgradableHero()
    {
        LogIn({.edit = [](server::Account& account) {
            account.gold = Constants::UnitLvUpCost[0] + 1;
            account.GetCard(FirstHero).exp = Constants::UnitNeedExp[0] + 2;
        }});
        Heard();
    }

    // Must stay declared before data, whose initializer reads it.
    GameManager& game = manager();
    PlayerData& data = game.data;

private:
    Lifetime _listening;
    std::vector<Change> _heard;
};

TEST_F(PlayerStateTest, ListenersMayComeAndGoWhileTheyAreCalled)
{
    Lifetime first, second, gone;
    std::string calls;
    // The first AddGold gives "abc": this callback removes only itself, although b has the same
    // lifetime, and the newly added c is still called in the same round. The second gives "bc",
    // and after ClearCallbacks the third adds nothing.
    game.Subscribe(Change::Gold, first, [&] {
        calls += "a";
        game.Unsubscribe(Change::Gold, first);
        game.Subscribe(Change::Gold, second, [&] { calls += "c"; });
    });
    game.Subscribe(Change::Gold, first, [&] { calls += "b"; });
    game.Subscribe(Change::Gold, gone, [&] { calls += "x"; });
    // Renewing a lifetime ends the subscriptions made under it, so x never appears in the result.
    gone.Renew();

    game.AddGold(1);
    game.AddGold(1);
    game.ClearCallbacks();
    game.AddGold(1);
    EXPECT_EQ(calls, "abcbc");
}

TEST_F(PlayerStateTest, TheHeartClockStartsOnDroppingBelowTheFullCount)
{
    // With a full count of 20, going from 25 to 20 leaves the clock alone, 20 to 15 restarts it,
    // and 12 to 7 keeps the clock already running. The hour added each time makes a restarted
    // clock differ from an old one.
    for (const auto& [held, restarts] : {std::pair(25, false), std::pair(20, true), std::pair(12, false)})
    {
        AdvanceClock(TimeSpan::FromHours(1));
        data.heart = held;
        game.ConsumeHeart(5);
        EXPECT_EQ(game.lastHeartTime == DateTime::Now(), restarts) << held;
    }
    Heard();
    // A negative amount is ignored, not subtracted: the count stays at 7, which the recovery below
    // relies on.
    game.AddHeart(-3);
    EXPECT_THAT(Heard(), IsEmpty());

    // 150 seconds hold two full minutes, so two hearts raise 7 to 9. The clock moves on by those
    // 120 seconds only, and the remaining 30 count towards the next heart.
    game.lastHeartTime = DateTime::Now() - TimeSpan::FromSeconds(150);
    game.RecoverHeart();
    EXPECT_EQ(data.heart, 9);
    EXPECT_EQ(DateTime::Now() - game.lastHeartTime, TimeSpan::FromSeconds(30));
}

TEST_F(PlayerStateTest, ExperienceRaisesSeveralLevelsAtOnceUpToTheCap)
{
    // The first three levels need 50, 100 and 200, so 357 points lead from level 1 to level 4 with
    // 7 left over. Three levels gained are still announced as one LevelUp.
    game.AddExp(50 + 100 + 200 + 7);
    EXPECT_EQ(std::pair(data.level, data.exp), std::pair(4, 7));
    EXPECT_THAT(Heard(), ElementsAre(Change::Exp, Change::LevelUp));

    int levelWhenTold = 0;
    // This listener still sees level 4 while the level is being set: LevelUp is announced before
    // the new level is stored, so listeners can compare old and new.
    game.Subscribe(Change::LevelUp, game, [&] { levelWhenTold = data.level; });
    game.SetPlayerLevelExp(999, 0);
    EXPECT_EQ(levelWhenTold, 4);
    // At the level cap experience keeps piling up without being spent, and only Exp is announced.
    game.AddExp(1'000'000);
    EXPECT_EQ(std::pair(data.level, data.exp), std::pair(Constants::PlayerMaxLv, 1'000'000));
    EXPECT_THAT(Heard(), ElementsAre(Change::LevelUp, Change::Exp, Change::Exp));
}

TEST_F(PlayerStateTest, ACardListKeepsOrderAndIdentityOfTheCardsThatStay)
{
    // Holds the card object itself, to show that later lists update it in place and do not replace
    // it.
    const auto kept = game.GetCard(ThirdHero);
    // An answer without a card list leaves the owned cards alone, unlike a list that omits some of
    // them.
    game.HandleCardListResponse(Read<CardListResponseModel>("{}"));
    EXPECT_TRUE(game.HasCard(FirstHero));

    game.HandleCardListResponse(Read<CardListResponseModel>(R"({"cards":[{"unitId":10020,"level":1}]})"));
    // Hero 10020 stays first because it was already owned, although the answer names it last. The
    // new hero 10010 is appended, with its level 77 cut to the maximum.
    game.HandleCardListResponse(Read<CardListResponseModel>(
        R"({"cards":[{"unitId":10010,"level":77},{"unitId":5},{"unitId":10020,"level":2,"exp":3}]})"));
    EXPECT_THAT(data.cards, ElementsAre(kept, game.GetCard(SecondHero))) << "hero 5 has no record";
    EXPECT_EQ(std::pair(kept->level, kept->exp), std::pair(2, 3));
    EXPECT_EQ(game.GetCard(SecondHero)->level, Constants::UnitMaxLv);
}

TEST_F(PlayerStateTest, NumbersAndLengthsFromTheServerAreMadeSafe)
{
    // Level -4 becomes 1 and preset 9 becomes 2, the preset whose deck is filled in by the next
    // answer. The single elite record belongs to theme 1, so themes 0 and 2 report 0.
    game.HandlePlayerDataResponse(
        Read<PlayerDataResponseModel>(R"({"level":-4,"currentDeckPreset":9,"eliteRecord":[3]})"));
    // Missing or null presets are accepted. In the third, unknown hero 5 turns into an empty slot
    // and the short list is padded with -1 to six slots.
    game.HandleDeckResponse(Read<DeckResponseModel>(R"({"deckInfos":[null,{},{"deck":[10010,5]},{}]})"));
    game.HandleShopResponse(Read<ShopResponseModel>(R"({"dailyItems":[],"gachaItems":[null]})"));
    game.HandleBuildingResponse(Read<BuildingResponseModel>(R"({"buildingLevels":[99,-1]})"));

    EXPECT_EQ(data.level, 1);
    EXPECT_THAT(data.currentDeck(), ElementsAre(SecondHero, -1, -1, -1, -1, -1));
    EXPECT_TRUE(game.EquipCard(5, FirstHero)) << "the last slot is there to be filled";
    EXPECT_THAT((std::vector{game.GetBestClearElite(0), game.GetBestClearElite(1), game.GetBestClearElite(2)}),
                ElementsAre(0, 3, 0));
    EXPECT_EQ(game.currentShop.dailyItems.size(), DailyItemCount);
    EXPECT_EQ(game.currentShop.gachaItems.size(), BoxCount);
    EXPECT_EQ(std::pair(data.buildings[0].level, data.buildings[1].level), std::pair(ResourceBuilding::MaxLevel, 0));
    // A type that names no known kind of item falls back to UnitExp.
    for (const char* type : {"unit", "31", ""})
        EXPECT_EQ(GachaResult{.type = type}.type_(), ResourceShopItem::Type::UnitExp) << type;
}

TEST_F(PlayerStateTest, MoneyHeartsAndExperienceStopAtTheEndsOfTheirRange)
{
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    data.gold = data.cash = data.heart = 500;
    data.exp = 1;
    game.GetCard(FirstHero)->exp = 500;
    // Each sum would pass the int maximum from 500, so it has to stop there instead of wrapping to
    // a negative balance.
    game.AddGold(Most);
    game.AddCash(Most);
    game.AddHeart(Most);
    game.AddCardExp(FirstHero, Most);
    game.AddExp(Most);
    EXPECT_EQ(std::vector({data.gold, data.cash, data.heart, game.GetCard(FirstHero)->exp}),
              std::vector({Most, Most, Most, Most}));
    EXPECT_GE(data.exp, 0);

    // Starting below zero matters: 0 minus the int maximum still fits in an int, whereas -500
    // minus it does not.
    data.gold = data.cash = data.heart = -500;
    game.ConsumeGold(Most);
    game.ConsumeCash(Most);
    game.ConsumeHeart(Most);
    EXPECT_EQ(std::vector({data.gold, data.cash, data.heart}), std::vector({Least, Least, Least}));
}

TEST_F(PlayerStateTest, AHoldTellsEachKindOfChangeOnceWhenItEnds)
{
    {
        // Holds nest, and the end of the inner one releases nothing. When the outer one ends,
        // repeated changes are told once, in the order in which each kind first occurred.
        const GameManager::CallbackHold outer;
        game.AddCardExp(FirstHero, 1);
        {
            const GameManager::CallbackHold inner;
            game.AddGold(1);
            game.AddCardExp(FirstHero, 1);
        }
        game.AddGold(1);
        EXPECT_THAT(Heard(), IsEmpty());
    }
    EXPECT_THAT(Heard(), ElementsAre(Change::CardExp, Change::Gold));
    game.AddGold(1);
    EXPECT_THAT(Heard(), ElementsAre(Change::Gold));
}

TEST_F(PlayerStateTest, BuildingsAnnounceOnlyChangesAndGiveNothingInTheTutorial)
{
    BuildingResponseModel answer;
    game.HandleBuildingResponse(answer);
    EXPECT_THAT(Heard(), IsEmpty());
    // The same answer object is reused, so each call differs from the last in one respect: first
    // the points, then the levels. Either difference alone is enough for an announcement.
    answer.buildingPoint = 1;
    game.HandleBuildingResponse(answer);
    answer.buildingLevels.assign(BuildingCount, 2);
    game.HandleBuildingResponse(answer);
    EXPECT_THAT(Heard(), ElementsAre(Change::BuildingLevelUp, Change::BuildingLevelUp));

    // The second argument is the base value, returned unchanged for an unknown effect or in the
    // tutorial theme. This positive result proves that the later 0 comes from the theme and not
    // from missing levels.
    EXPECT_GT(game.GetBuildingEffect("Shield", 0), 0);
    EXPECT_EQ(game.GetBuildingEffect("Nonesuch", 7), 7);
    game.currentTheme = GameManager::TutorialTheme;
    EXPECT_EQ(game.GetBuildingEffect("Shield", 0), 0);
}

TEST_F(PlayerStateTest, TheDeckIsItsPresetAndDecidesTheSynergies)
{
    const ResourceSynergy* synergy = ResourceSynergy::GetAll().front();
    data.currentDeckPreset = 1;
    // currentDeck gives a reference into the chosen preset, so this writes preset 1 directly and
    // announces nothing.
    data.currentDeck() = synergy->units;
    data.currentDeck().resize(DeckSize, 0);
    EXPECT_THAT(game.GetSynergies(), ElementsAre(synergy));
    EXPECT_EQ(game.GetSynergyEffect("Nonesuch", 5), 5);

    // Refused while slot 0 is occupied, and silent. Only the later removal and the successful
    // equip account for the two DeckChange entries.
    EXPECT_FALSE(game.EquipCard(0, ThirdHero));
    EXPECT_TRUE(game.UnequipCard(synergy->units[0]));
    EXPECT_THAT(game.GetSynergies(), IsEmpty());
    EXPECT_TRUE(game.EquipCard(0, ThirdHero));
    EXPECT_EQ(data.deckInfos[1].deck[0], ThirdHero);
    EXPECT_THAT(Heard(), ElementsAre(Change::DeckChange, Change::DeckChange));
}

TEST_F(PlayerStateTest, ACardLevelUpCoversALateAnswerAndThenChecksTheMissions)
{
    LogInWithUpgradableHero();
    const StandInScene& lobby = StandInScene::Open(*this, ISceneController::Kind::Lobby);
    ScriptedPeer peer;
    // This hero was not given the needed experience, so the client declines by itself without
    // asking the server.
    game.CardLevelUp(SecondHero);
    EXPECT_THAT(peer.requests(), IsEmpty());

    peer.Delay("/card", 2);
    game.CardLevelUp(FirstHero);
    // The answer takes 2 seconds: at 1.5 the lobby is still covered, at 2.5 the result is in and
    // the cover is gone.
    RunFor(1.5f);
    EXPECT_TRUE(lobby.loading);
    RunFor(1);
    EXPECT_FALSE(lobby.loading);
    EXPECT_EQ(std::tuple(game.GetCard(FirstHero)->level, game.GetCard(FirstHero)->exp, data.gold), std::tuple(2, 2, 1));
    EXPECT_THAT(Heard(), ElementsAre(Change::CardExp, Change::CardLevelUp, Change::Gold));
    EXPECT_THAT(lobby.reloads, ElementsAre("missions"));
}

TEST_F(PlayerStateTest, ARefusedLevelUpIsExplainedAndALateOneOutlivesTheLobby)
{
    LogInWithUpgradableHero();
    const StandInScene& lobby = StandInScene::Open(*this, ISceneController::Kind::Lobby);
    ScriptedPeer peer;
    peer.Disconnect("/card");
    Await(game.CardLevelUp(FirstHero));
    EXPECT_EQ(lobby.message(), L("UnitUpgradeFailed") + "\n\n<size=24>" + L("CanNotConnectServer") + "</size>");
    EXPECT_THAT(lobby.reloads, ElementsAre("card"));

    peer.Delay("/card", 2);
    // The task outlives the lobby that was showing when it began; the answer must still reach the
    // card after the scene node is destroyed.
    const Task<> levelUp = game.CardLevelUp(FirstHero);
    lobby.node().Destroy();
    Await(levelUp);
    Step(2);
    EXPECT_EQ(game.GetCard(FirstHero)->level, 2);
}

TEST_F(PlayerStateTest, AMissionCheckMergesProgressAndCallsBackOnlyOnSuccess)
{
    game.HandleMissionsResponse(Read<MissionResponseModel>(R"({"missions":[{"missionId":1,"goalValue":9}]})"));
    ScriptedPeer peer;
    // The first check is refused and the second answered, so two rounds lead to one callback.
    peer.Refuse("/mission/check", ResponseCode::Refused);
    peer.Answer("/mission/check",
                R"({"code":200,"missions":[{"missionId":2},{"missionId":1,"value":4,"clear":true}]})");
    int calls = 0;
    for (int i = 0; i < 2; ++i)
        Await(game.CheckMission({"GetCard"}, {game, [&] { ++calls; }}));

    EXPECT_EQ(calls, 1);
    ASSERT_EQ(game.missions().size(), 2);
    // Mission 1 keeps its place and its goal of 9, which the answer leaves out, while value and
    // clear are taken over. Mission 2 is appended though the answer lists it first.
    const MissionData& merged = game.missions()[0];
    EXPECT_EQ(std::tuple(merged.value, merged.goalValue, merged.clear), std::tuple(4, 9, true));
}

TEST_F(PlayerStateTest, ALocalBoxDrawsNoMoreCardsThanAreOwned)
{
    // With one owned hero, box 3 can hold only one stack of cards, followed by a hero not yet
    // owned. Prizes are random, hence the 50 rolls.
    data.cards.resize(1);
    for (int roll = 0; roll < 50; ++roll)
    {
        const std::vector<ShopItemData> prizes = game.GetGachaData(3);
        ASSERT_EQ(prizes.size(), 2);
        EXPECT_TRUE(game.HasCard(prizes[0].resUnit->id) && prizes[0].value >= 20 && prizes[0].value <= 100);
        EXPECT_TRUE(!game.HasCard(prizes[1].resUnit->id) && prizes[1].resUnit->visible);
    }
    EXPECT_THAT(game.GetGachaData(4), IsEmpty());
}

TEST_F(PlayerStateTest, APriceIsRedUnlessItCanBePaidAndForgetsTheScaleOfAKey)
{
    SetLocale(Localizer::Locale::EN_US);
    BuildOnCanvas(
        R"(<Use template="TextButton" name="Buy" look="Go"><Use template="Price" name="Tag" at="0 5"/></Use>)");
    Price& price = Find<Price>("Tag");
    const ImageTextPair& pair = *price.pricePair;
    data.gold = 100;

    price.SetKey(300, 2);
    EXPECT_EQ(player.TextOf("Tag"), "x2");
    CheckScreen("price-key");
    // Exactly enough gold counts as payable. The scale check shows that the image size set for the
    // key does not carry over to a reused tag.
    price.SetPrice(100, 5, false);
    EXPECT_EQ(player.TextOf("Tag"), "100");
    EXPECT_EQ(pair.text->color, Colors::white);
    EXPECT_EQ(pair.image->node().localScale.x, 1);
    price.SetPrice(0, 5, false);
    EXPECT_EQ(pair.text->color, Colors::red);
    CheckScreen("price-cash");
    price.SetPrice(500, 0, true);
    EXPECT_EQ(player.TextOf("Tag"), "Free");
}

using PreferencesTest = GameFixture;

TEST_F(PreferencesTest, SettingsAreLaidOverTheDefaultsAndDamagedOnesIgnored)
{
    // One value of the wrong type discards the whole record, including its valid locale. A volume
    // of 7 is a readable number, so it is limited to 1 instead.
    const std::pair<const char*, const char*> cases[]{{R"({"locale":"JA"})", "JA"},
                                                      {R"({"locale":"JA","fxVolume":"loud"})", "KR"},
                                                      {"{{", "KR"},
                                                      {R"({"fxVolume":7})", "KR"}};
    for (const auto& [stored, locale] : cases)
    {
        ZorvPrefs::SetString("Settings", stored, false);
        Step();
        Restart();
        EXPECT_EQ(Localizer::NameOf(Localizer::Instance().currentLocale()), locale) << stored;
        EXPECT_EQ(manager().settings.fxVolume, 1) << stored;
    }
}

TEST_F(PreferencesTest, EachAccountHasItsOwnKeysAndANonNumberGivesTheDefault)
{
    ZorvPrefs::keyPrefix() = "abc";
    ZorvPrefs::SetInt("Count", -5);
    ZorvPrefs::SetFloat("Share", 0.1f);
    ZorvPrefs::SetString("Word", "five");
    // Passing false reads the key as written, without the account prefix, which reveals both the
    // stored name and that numbers are kept as text.
    EXPECT_EQ(ZorvPrefs::GetString("abcCount", "", false), "-5");
    EXPECT_EQ(ZorvPrefs::GetFloat("Share"), 0.1f);
    EXPECT_EQ(ZorvPrefs::GetInt("Word", 9), 9);
    ZorvPrefs::keyPrefix() = "xyz";
    EXPECT_EQ(ZorvPrefs::FindString("Count"), std::nullopt);
}

TEST(BadwordFilterTest, FindsListedWordsAnywhereButOnlyInLowerCase)
{
    // Entries are trimmed, lowered in case and dropped when empty; an empty entry would otherwise
    // be found in every text. The checked text is not lowered, so "fg" is banned but "FG" is not.
    const BadwordFilter filter("abcdef, de ,,\nFG,");
    for (const char* banned : {"xdex", "fg", "abcdef"})
        EXPECT_TRUE(filter.Bans(banned)) << banned;
    for (const char* allowed : {"FG", "ab", ""})
        EXPECT_FALSE(filter.Bans(allowed)) << allowed;
}

} // namespace
} // namespace ox
