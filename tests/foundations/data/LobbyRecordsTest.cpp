/*
 * Checks the records behind the lobby: shop packs, buildings, themes, synergies and missions. Each
 * test writes the strings or pictures it needs into the content folder, replaces the tables it
 * reads, and compares the looked-up value or finished text. Strings and records meet only when a
 * text is asked for, through keys built from a record's id, kind or effect key. Where a key has no
 * string, the expected text shows the key itself.
 */
#include "engine/platform/BuildSettings.h"
#include "foundations/data/RecordFixture.h"
#include "foundations/data/ResourceBuilding.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceMission.h"
#include "foundations/data/ResourceShopItem.h"
#include "foundations/data/ResourceSynergy.h"
#include "foundations/data/ResourceTheme.h"

namespace ox
{
namespace
{

using testing::ElementsAre;

using LobbyRecordsTest = RecordFixture;

TEST_F(LobbyRecordsTest, AnAmountShowsTheIconOfTheFirstLargerPack)
{
    // Packs 1 and 2 name no sprite and go by their id; pack 3 goes by its Sprite, Heap.
    for (const char* name : {"ShopItem_1", "ShopItem_2", "Heap"})
        folder.Write(Format("Pictures/ShopItems/{0}.svg", name),
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    // Pack 1 also holds 9000 gold but is of type Cash, so it must not answer for gold amounts.
    tables.Replace<ResourceShopItem>(R"(
        <ShopItem ID="1"><Type>Cash</Type><Cash>50</Cash><Gold>9000</Gold></ShopItem>
        <ShopItem ID="2"><Type>Gold</Type><Gold>1000</Gold></ShopItem>
        <ShopItem ID="3"><Type>Gold</Type><Gold>5000</Gold><Sprite>Heap</Sprite></ShopItem>)");

    // The pack must be strictly larger: 999 finds the pack of 1000, 1000 already moves on to 5000,
    // and 5000 finds none.
    EXPECT_EQ(ResourceShopItem::GetGoldImage(999).name(), "ShopItems/ShopItem_2");
    EXPECT_EQ(ResourceShopItem::GetGoldImage(1000).name(), "ShopItems/Heap");
    EXPECT_FALSE(ResourceShopItem::GetGoldImage(5000));
    EXPECT_EQ(ResourceShopItem::GetCashImage(49).name(), "ShopItems/ShopItem_1");
}

TEST_F(LobbyRecordsTest, ABuildingsEffectStepsWithItsLevel)
{
    // {Value*3} multiplies the value, and {Item:Value} shows the name of the item whose id is the
    // value, or nothing when there is no such item.
    folder.WriteStrings({{"BuildingEffect_Gold", "{Value} or {Value*3}{Item:Value}"},
                         {"BuildingEffect_Gold_Long", "Get {Item:Value}"},
                         {"ItemName_10", "a sword"}});
    tables.Replace<ResourceItem>(R"(<Item ID="10"/>)");
    // Gold has no Desc and takes its text from the strings by key; the other two carry theirs
    // inline. Empty has no steps at all.
    const auto& building = Read<ResourceBuilding>(R"(
        <Building ID="1">
          <Effect Key="Gold"><V Level="1">2.5</V><V Level="5">10</V><V Level="10">20</V></Effect>
          <Effect Key="Empty" Desc="{Value}"/>
          <Effect Key="Tries" Desc="{Value|a try|# tries}"><V Level="1">1</V><V Level="5">3</V></Effect>
        </Building>)");

    // The value is that of the highest step not above the level: level 4 still has 2.5, level 5
    // has 10, level 15 keeps the 20 of level 10, and level 0 has 0. The first pair is spelled out
    // because the braced ones take their type from it.
    for (const auto& [level, value] : {std::pair(0, 0.0f), {4, 2.5f}, {5, 10.0f}, {15, 20.0f}})
        EXPECT_EQ(building.GetEffectValue("Gold", level), value) << level;
    EXPECT_EQ(building.GetEffectValue("Other", 15), 0);
    // At level 0 the text shows the first step, 2.5, although GetEffectValue gives 0 there.
    EXPECT_EQ(building.effects[0].GetDesc(0), "2.5 or 7.5");
    // Level 7 has the value 10, so the long text names item 10.
    EXPECT_EQ(building.effects[0].GetDesc(7, true), "Get a sword");
    EXPECT_EQ(building.effects[1].GetDesc(3), "0");
    // The form between the bars follows the number: 1 takes the first, 3 takes the second with #
    // replaced.
    EXPECT_EQ(building.effects[2].GetDesc(1), "a try");
    EXPECT_EQ(building.effects[2].GetDesc(5), "3 tries");
}

TEST_F(LobbyRecordsTest, TheLastThemeIsTheHighestEnabledOne)
{
    // Theme 5 never counts, because True with a capital is not taken as enabled; theme 4 counts in
    // development mode only.
    tables.Replace<ResourceTheme>(R"(
        <Theme ID="3"/> <Theme ID="1"/> <Theme ID="2"><Enabled>false</Enabled></Theme>
        <Theme ID="4"><Enabled>test</Enabled></Theme> <Theme ID="5"><Enabled>True</Enabled></Theme>)");

    EXPECT_EQ(ResourceTheme::MAX_THEME(), 3);
    // The table is not loaded again, so the setting must be looked at on each call: the same
    // records give 3, then 4.
    BuildSettings::Set("developmentMode", true);
    EXPECT_EQ(ResourceTheme::MAX_THEME(), 4);
}

TEST_F(LobbyRecordsTest, ASynergyListsItsHeroesApartFromItsValues)
{
    const auto& synergy =
        Read<ResourceSynergy>(R"(<Synergy ID="1" Name="Pals"><Unit>101</Unit><Unit>x</Unit><Def>2</Def></Synergy>)");

    EXPECT_EQ(synergy.name(), "Pals");
    // A unit that is no number stays in the list as 0 instead of being dropped.
    EXPECT_THAT(synergy.units, ElementsAre(101, 0));
    EXPECT_THAT(synergy.values, ElementsAre(FreeValue{"Def", "2"}));
}

TEST_F(LobbyRecordsTest, AMissionFindsItsDescriptionByItsKind)
{
    folder.WriteStrings({{"MissionDesc_Clear", "Clear {Value}"},
                         {"MissionDesc_Pair", "{1} and {0}"},
                         {"MissionDesc_Win", "Win {Value} {Value|run|runs}"},
                         {"MissionDesc_3", "Daily"},
                         {"A", "Ann"}});
    // Mission 3 is written last so that Read returns it, whatever its id.
    const auto& daily = Read<ResourceMission>(R"(
        <Mission ID="1"><Type>Normal</Type><Condition Type="Clear" Value="3"/></Mission>
        <Mission ID="2"><Type>Unit</Type><Condition Type="Clear"/><DescFormat Z="A" Y="B">Pair</DescFormat></Mission>
        <Mission ID="4"><Type>Normal</Type><Condition Type="Win" Value="1"/></Mission>
        <Mission ID="3"><Type>Weekly</Type><Reward Type="Gold" Value="5"/><Reward Type="Key"/></Mission>)");
    using TypedValue = ResourceMission::TypedValue;

    EXPECT_EQ(ResourceMission::Get(1)->GetDesc(), "Clear <color=#fd2>3</color>");
    // DescFormat picks MissionDesc_Pair, and its attributes fill the places in written order, not
    // by name: Z is {0} and becomes Ann, Y is {1} and stays B for want of a string.
    EXPECT_EQ(ResourceMission::Get(2)->GetDesc(), "B and Ann");
    EXPECT_EQ(ResourceMission::Get(4)->GetDesc(), "Win <color=#fd2>1</color> run");
    // Without a condition the description is found by the mission's id, 3.
    EXPECT_EQ(daily.GetDesc(), "Daily");
    EXPECT_EQ(daily.condition, (TypedValue{"", 0}));
    // A reward without a Value reads as -1, whereas a wholly absent condition reads as an empty
    // type and 0.
    EXPECT_THAT(daily.rewards, ElementsAre(TypedValue{"Gold", 5}, TypedValue{"Key", -1}));
}

} // namespace
} // namespace ox
