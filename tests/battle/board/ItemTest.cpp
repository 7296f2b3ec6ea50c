/*
 * Checks how an item gets its options, adds up equal ones, merges into the next tier and swaps its
 * magic attack option. The tests run on a small item table set up by the fixture, in which an id
 * one higher is the next tier. Options are compared as text lines in their stored order, so a
 * change in that order fails a test just as a wrong value does.
 */
#include "battle/board/items/Item.h"

#include "foundations/data/ResourceItem.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using testing::ElementsAre;

/// "Atk=10" for a fixed option, "?Atk=10" for a random one, and a "+" behind a sum.
std::vector<std::string> Lines(const std::vector<Item::Option>& options)
{
    std::vector<std::string> lines;
    for (const Item::Option& option : options)
        lines.push_back((option.isRandomOption ? "?" : "") + option.key + "=" + option.value +
                        (option.valueAdded ? "+" : ""));
    return lines;
}

class ItemTest : public EngineFixture
{
public:
    ItemTest()
    {
        // Item 2 follows item 1, and no item 3 follows it. 20 and 21 are neighbours too, but of
        // type Instant, so their refusal to merge comes from the type and not from a missing next
        // tier. 10 asks for two random options while neither it nor a tier below offers any.
        tables.Replace<ResourceItem>(R"(
            <Item ID="1"><Atk>10</Atk><MAtkPer>20</MAtkPer><RandomOptionCount>1</RandomOptionCount>
              <RandomOptions><AtkPer>2.5</AtkPer></RandomOptions></Item>
            <Item ID="2"><Atk>30</Atk><MAtkPer>50</MAtkPer><RandomOptionCount>3</RandomOptionCount>
              <RandomOptions><Atk>5</Atk></RandomOptions></Item>
            <Item ID="10"><RandomOptionCount>2</RandomOptionCount></Item>
            <Item ID="20"><Type>Instant</Type></Item>
            <Item ID="21"><Type>Instant</Type></Item>)");
    }

    TableFixture tables;
};

TEST_F(ItemTest, RollsOnceFromItsOwnTierAndThenFromTheOneBelow)
{
    const Item item(2);
    // Three random options are due. One roll takes Atk=5 from the item's own list, and the other
    // two take AtkPer=2.5 from item 1, which add up to 5. The fixed Atk=30 and the random Atk=5
    // stay apart.
    EXPECT_THAT(Lines(item.options), ElementsAre("Atk=30", "MAtkPer=50", "?Atk=5", "?AtkPer=5+"));
    EXPECT_EQ(item.GetValueInt("Atk"), 30) << "only the first option of a key counts";
    EXPECT_EQ(item.GetValueInt("Def", 7), 7);
    EXPECT_TRUE(Item(10).options.empty());
    // An unknown id still makes an item, but one without a table row, so resItem must be checked
    // before use.
    EXPECT_EQ(Item(404).resItem, nullptr);
}

TEST_F(ItemTest, SumsNumbersAndTruthValuesButNotTexts)
{
    Item item;
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"A", "5"}, {"B", "true"}, {"C", "x"}, {"A", "7.5"}, {"B", "false"}, {"C", "1"}})
        item.AddOrMergeValue(key, value, true, false);
    // A merged option moves to the end: A leaves the front as 5 and returns as 12.5. True with
    // false gives true. The text x cannot be added to, so the second C becomes an option of its
    // own.
    EXPECT_THAT(Lines(item.options), ElementsAre("?C=x", "?A=12.5+", "?B=true+", "?C=1"));
    // The sum 12.5 is not a whole number, and reading it as one must not throw.
    EXPECT_NO_THROW(item.GetOption("A")->GetValueInt("A"));
}

TEST_F(ItemTest, MergesOnlyEqualEquipmentThatHasANextTier)
{
    Item item(1);
    // An item is never its own partner, even though id and tier would fit.
    EXPECT_FALSE(item.CanMergeWith(item));
    EXPECT_FALSE(item.CanMergeWith(Item(2)));
    EXPECT_FALSE(Item(2).CanMergeWith(Item(2)));
    EXPECT_FALSE(Item(20).CanMergeWith(Item(20)));

    item.MergeWith(Item(1));
    EXPECT_EQ(item.resItem->id, 2);
    // The random options of both items are kept and added, 2.5 + 2.5 = 5. The fixed ones are
    // replaced by those of item 2, and one random option from item 2's own list follows.
    EXPECT_THAT(Lines(item.options), ElementsAre("?AtkPer=5+", "Atk=30", "MAtkPer=50", "?Atk=5"));
}

TEST_F(ItemTest, TheMagicSwapSurvivesAMergeIsNotSavedAndIsUndoneOnItsOwnOption)
{
    Item item(1);
    Item other(1);
    other.AddOrMergeValue("MAtkPer", "4", true, false);
    // Removes the first option of that key, the fixed 20, and leaves the random 4 as the one to
    // swap.
    other.RemoveOption("MAtkPer");
    other.SetMAtkSwap(true);
    item.SetMAtkSwap(true);
    EXPECT_THAT(Lines(item.options), ElementsAre("Atk=10", "Atk=20", "?AtkPer=2.5"));
    // The swap renames the key and keeps the value. The saved form has the old key, so a swap
    // cannot become permanent through a save.
    EXPECT_THAT(Lines(item.GetSavedOptions()), ElementsAre("Atk=10", "MAtkPer=20", "?AtkPer=2.5"));
    item.SetMAtkSwap(false);
    EXPECT_THAT(Lines(item.options), ElementsAre("Atk=10", "MAtkPer=20", "?AtkPer=2.5"));

    item.SetMAtkSwap(true);
    item.MergeWith(other);
    EXPECT_THAT(Lines(item.options), ElementsAre("?AtkPer=5+", "?Atk=4", "Atk=30", "MAtkPer=50", "?Atk=5"));
    item.SetMAtkSwap(false);
    // After the merge the swapped option is the 4 that came from the other item. Undoing gives it
    // back its key and leaves the random Atk=5 alone, although both were called Atk.
    EXPECT_THAT(Lines(item.options), ElementsAre("?AtkPer=5+", "?MAtkPer=4", "Atk=30", "MAtkPer=50", "?Atk=5"));
}

} // namespace
} // namespace ox
