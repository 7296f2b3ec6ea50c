/*
 * Checks how item records are read from XML, turned into player-facing text and drawn at random.
 * Each test first swaps in its own item table through the fixture, then asks ResourceItem's static
 * functions, so a result always depends on the latest swap. Random draws are pinned down in two
 * ways: by collecting the ids of many draws into a set, or by leaving a single record in the table
 * so that the answer is that record or null.
 */
#include "foundations/data/RecordFixture.h"
#include "foundations/data/ResourceItem.h"

#include <set>

namespace ox
{
namespace
{

using testing::ElementsAre;

// The items drawn with this run carry no values, so only their tier, type and id decide what comes
// back.
constexpr RunFacts OrdinaryRun{.fieldUnitCount = 1, .maxUnitCount = 4, .life = 3, .stage = 1};

class ItemRecordTest : public RecordFixture
{
protected:
    /// The ids that many picks give; 0 stands for no item.
    static std::set<int> Offers(const std::function<const ResourceItem*()>& pick)
    {
        std::set<int> ids;
        // With three equally likely ids, 200 draws miss a given one with a chance of (2/3)^200, so
        // a set comparison is steady in practice.
        for (int i = 0; i < 200; ++i)
        {
            const ResourceItem* item = pick();
            // Null becomes 0, so a result of exactly {0} proves that no draw gave an item.
            ids.insert(item ? item->id : 0);
        }
        return ids;
    }
};

TEST_F(ItemRecordTest, SeparatesFieldsOptionsAndValues)
{
    // Read returns the last record, item 3; the others have to be fetched by id.
    const auto& rune = Read<ResourceItem>(R"(
        <Item ID="1"><Tier>2</Tier><Comment>x</Comment><AtkPer>5</AtkPer><RangeX>1</RangeX>
          <RandomOptions><Hp>10</Hp><Hp>20</Hp></RandomOptions></Item>
        <Item ID="2"><Shield>1</Shield></Item>
        <Item ID="3"><Type>TileBuff</Type><RangeType>Rect</RangeType><RangeX>1</RangeX></Item>)");
    const ResourceItem& sword = *ResourceItem::Get(1);

    // Tier is a field of its own and Comment is dropped, so neither turns up among the free
    // values, which keep their file order.
    EXPECT_THAT(sword.values, ElementsAre(FreeValue{"AtkPer", "5"}, FreeValue{"RangeX", "1"}));
    EXPECT_THAT(sword.randomOptions, ElementsAre(FreeValue{"Hp", "10"}, FreeValue{"Hp", "20"}));
    // RangeX alone makes no range: without a RangeType it stays a free value. Item 3 has the type,
    // and its absent y and sum read as 0.
    EXPECT_EQ(sword.range, std::nullopt);
    EXPECT_EQ(rune.range, (RangeInfo{.type = RangeInfo::RangeType::Rect, .x = 1, .y = 0, .sum = 0}));
    EXPECT_EQ(rune.name() + rune.desc() + rune.spriteName, "ItemName_3ItemDesc_3Item_3");
    EXPECT_THAT(ResourceItem::GetAllID(&ResourceItem::isWeapon), ElementsAre(1));
}

TEST_F(ItemRecordTest, DescribesStatsInAFixedOrder)
{
    // MAtk and KillGoldBonus get no string here, so their keys stand in as labels in the expected
    // lines.
    folder.WriteStrings({{"Atk", "Attack"}, {"ManaPerFormat", "Starts with {0} mana"}, {"SkillTierUpFormat", "{0}!"}});
    // The values are written in another order than the expected lines, and Unknown must yield no
    // line at all. ManaPer 12.5 is shown as 12%.
    const auto& item = Read<ResourceItem>(R"(
        <Item><SkillTierUp>1</SkillTierUp><KillGoldBonus>2</KillGoldBonus><Unknown>1</Unknown><ManaPer>12.5</ManaPer>
          <MAtk>-3</MAtk><AtkPer>10</AtkPer></Item>)");
    const std::string lines = "Attack <color=#FF0000>+10%</color>\n"
                              "MAtk -3\n"
                              "Starts with <color=#FF0000>12%</color> mana\n"
                              "KillGoldBonus +<color=#FF0000>2</color>\n"
                              "<color=#FF0000>+1</color>!";

    // The colour {1, 0, 0} becomes #FF0000 around the gains, while the negative MAtk is printed
    // plain.
    EXPECT_EQ(ResourceItem::GetDesc("", item, {1, 0, 0}), lines);
    // A leading text takes a line of its own; the empty one above must not leave a blank line.
    EXPECT_EQ(ResourceItem::GetDesc("Sharp.", item, {1, 0, 0}), "Sharp.\n" + lines);
}

TEST_F(ItemRecordTest, OffersOnlyWhatSuitsTheRun)
{
    // Heal depends on life: 1 admits only tier 2, 2 only tier 1, 3 nothing, 4 every tier. Food
    // loses its lowest remaining tier with each step of maxUnitCount from 5 to 7. RandomLevelUp
    // needs a unit on the field, and its tier 1 gives way to tier 2 between stages 10 and 11.
    const struct
    {
        const char* value;
        RunFacts run;
        std::vector<int> tiers;
    } cases[] = {
        {"Heal", {.life = 1}, {2}},
        {"Heal", {.life = 2}, {1}},
        {"Heal", {.life = 3}, {}},
        {"Heal", {.life = 4}, {1, 2, 3, 4}},
        {"Food", {.maxUnitCount = 4}, {1, 2, 3, 4}},
        {"Food", {.maxUnitCount = 5}, {2, 3, 4}},
        {"Food", {.maxUnitCount = 6}, {3, 4}},
        {"Food", {.maxUnitCount = 7}, {4}},
        {"RandomLevelUp", {.fieldUnitCount = 0}, {}},
        {"RandomLevelUp", {.fieldUnitCount = 1, .stage = 10}, {1, 3, 4}},
        {"RandomLevelUp", {.fieldUnitCount = 1, .stage = 11}, {2, 3, 4}},
    };
    for (const auto& [value, run, tiers] : cases)
    {
        std::vector<int> offered;
        for (int tier = 1; tier <= 4; ++tier)
        {
            // The table holds one item of exactly the tier asked for, so null can only mean that
            // the run ruled it out.
            tables.Replace<ResourceItem>(
                Format("<Item><Type>Instant</Type><Tier>{0}</Tier><{1}/></Item>", tier, value));
            if (ResourceItem::PickRandomInstant(run, tier))
                offered.push_back(tier);
        }
        EXPECT_EQ(offered, tiers) << value;
    }
}

TEST_F(ItemRecordTest, FallsBackOnTheTypesThatHaveSomethingToOffer)
{
    // Item 1 names no tier and is drawn as tier 1. Tier 2 has two equips and one tile buff, and
    // tier 3 has nothing.
    tables.Replace<ResourceItem>(R"(
        <Item ID="1"/> <Item ID="2"><Tier>2</Tier></Item> <Item ID="3"><Tier>2</Tier></Item>
        <Item ID="4"><Tier>2</Tier><Type>TileBuff</Type></Item>)");
    const std::vector except{2};

    EXPECT_THAT(Offers([] { return ResourceItem::PickRandomItem(OrdinaryRun, 2); }), ElementsAre(2, 3, 4));
    // The last argument asks for a tile buff. Tier 2 has item 4; tier 1 has none, so the next
    // check falls back on item 1 instead of null.
    EXPECT_THAT(Offers([] { return ResourceItem::PickRandomItem(OrdinaryRun, 2, {}, true); }), ElementsAre(4));
    EXPECT_THAT(Offers([] { return ResourceItem::PickRandomItem(OrdinaryRun, 1, {}, true); }), ElementsAre(1));
    EXPECT_THAT(Offers([&] { return ResourceItem::PickRandomEquip(OrdinaryRun, 2, except); }), ElementsAre(3));
    // Asking for a tile buff directly has no such fallback.
    EXPECT_THAT(Offers([] { return ResourceItem::PickRandomTileBuff(OrdinaryRun, 1); }), ElementsAre(0));

    // The draw writes to the caller's weights: as no type has a tier 3 item, 1 and 5 are both
    // brought down to 0 before it gives up with null.
    std::vector weights{1, 5, 0};
    EXPECT_EQ(ResourceItem::PickRandomItem(OrdinaryRun, 3, weights), nullptr);
    EXPECT_THAT(weights, ElementsAre(0, 0, 0));
}

} // namespace
} // namespace ox
