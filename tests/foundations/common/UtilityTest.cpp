/*
 * Pins down the plain helper functions, which need no running engine: level tables, text and
 * colour formats, enum parsing, grid geometry, name checks, encryption and collections. The cases
 * sit mostly at the borders of the valid input, where a helper has to clamp, fall back or give an
 * empty value.
 */
#include "foundations/common/Cipher.h"
#include "foundations/common/Clone.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Constants.h"
#include "foundations/common/Enums.h"
#include "foundations/common/Geometry.h"
#include "foundations/common/PooledList.h"
#include "foundations/common/SerializedList.h"
#include "foundations/common/TestData.h"
#include "foundations/common/text/Names.h"
#include "foundations/common/text/TextFormats.h"

#include <gmock/gmock.h>

#include <numeric>

namespace ox::Utility
{
namespace
{

using testing::ElementsAre;

TEST(LevelTables, AnswerForAnyLevel)
{
    using namespace Constants;
    // A level below 1 reads as level 1, and from 25 on there is no next level to reach.
    for (const auto& [level, exp] :
         {std::pair(-3, 50), {1, 50}, {24, 6000}, {25, UnreachableExp}, {99, UnreachableExp}})
        EXPECT_EQ(GetNextPlayerExp(level), exp) << level;
    for (const auto& [level, exp] : {std::pair(0, 5), {9, 1000}, {10, UnreachableExp}})
        EXPECT_EQ(GetNextUnitExp(level), exp) << level;
    for (const auto& [level, gold] : {std::pair(0, 40), {2, 100}, {99, 20000}})
        EXPECT_EQ(GetUnitLvUpCost(level), gold) << level;
    // Only points 1 to 24 have a price; anything outside costs 0 instead of the nearest entry.
    for (const auto& [points, gold] : {std::pair(-1, 0), {1, 20}, {24, 5000}, {25, 0}, {26, 0}})
        EXPECT_EQ(GetBuildingPointCost(points), gold) << points;
}

TEST(TextFormats, WriteNumbersAndTimes)
{
    // Some cases join several results into one text, so an empty part shows only by its absence: 0
    // and 11 have no Roman numeral, which leaves the IX of 9. A text keeps its digits as they are
    // when it holds two numbers or one too large for an int. Times and colour channels are cut,
    // not rounded: 0.5 * 255 = 127.5 becomes 7F.
    const std::pair<std::string, const char*> cases[] = {
        {ToMoneyNum(0), "0"},
        {ToMoneyNum(-1234567), "-1,234,567"},
        {ToMoneyNum("골드 12000개"), "골드 12,000개"},
        {ToMoneyNum("1000 for 2000"), "1000 for 2000"},
        {ToMoneyNum("99999999999"), "99999999999"},
        {ToSignedString(5) + ToSignedString(-5) + ToSignedString(0), "+5-50"},
        {ToSignedString(2.5f) + ToSignedString(-0.0f), "+2.50"},
        {ToRoman(0) + ToRoman(9) + ToRoman(11), "IX"},
        {ToRoman(RomanToInt("IV")) + ToRoman(RomanToInt("iv")), "IV"},
        {ToSimpleTime(59.99f), "00:59"},
        {ToSimpleTime(6000), "100:00"},
        {MakeDateString(86'400'000), "1970-01-02"},
        {RemoveExtension("x.txt/y.txt") + RemoveExtension("/z"), "x/y/z"},
        {Coloring("5", Color{1, 0.5f, 0}), "<color=#FF7F00>5</color>"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(TextFormats, PackColours)
{
    // The digit above the low 32 bits is dropped; the rest is alpha, red, green and blue, so 0x80
    // gives an alpha of 128 / 255.
    EXPECT_EQ(ColorFrom(0x1'80ff0000), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(ToColor(ColorFrom(0x80123456)), 0x80123456);
    // Channels are clamped to 0 and 1 before packing, so 2 becomes ff and -1 becomes 00.
    EXPECT_EQ(ToColor({2, -1, 0, 1}), 0xffff0000);
}

enum class Fruit
{
    Apple = 1,
    Pear2 = 31,
};

TEST(Enums, GoByExactNameOrNumber)
{
    // 7 belongs to no member, so getting it back proves that the text was not matched.
    constexpr auto fallback = static_cast<Fruit>(7);
    EXPECT_EQ(ToEnum(" Pear2\n", fallback), Fruit::Pear2);
    EXPECT_EQ(ToEnum("1", fallback), Fruit::Apple);
    for (const char* text : {"apple", "", "Fruit::Apple"})
        EXPECT_EQ(ToEnum(text, fallback), fallback) << text;
    EXPECT_EQ(EnumName(Fruit::Apple), "Apple");
    EXPECT_EQ(EnumName(fallback), "");
}

TEST(Geometry, FindsDirectionsAndAngles)
{
    // The longer axis wins, and y wins a tie.
    EXPECT_EQ(NormalizeDir({3, -3}), Vec2Int(0, -1));
    EXPECT_EQ(NormalizeDir({-5, 2}), Vec2Int(-1, 0));
    EXPECT_EQ(NormalizeDir({0, 0}), Vec2Int(0, 0));
    EXPECT_EQ(ToReversePos({2, 0}), Vec2Int(2, 11));
    EXPECT_EQ(GetArrowVector({1, 1}, {1, 1}), Vec2(0));
    // 540 is half a turn plus a full one. The number itself is compared, so wrapping angles to
    // less than 360 would fail here.
    EXPECT_FLOAT_EQ(GetArrowAngle({0, 0}, {1, 0}), 540);
    EXPECT_FLOAT_EQ(GetArrowAngle({-1, -1}, {0, 0}), 225);
    EXPECT_FLOAT_EQ(GetAngle({1, 0}), 180);
    EXPECT_FLOAT_EQ(GetAngle({0, 1}), -90);
}

TEST(Names, HoldOnlyLettersAndDigitsOfTheFiveLanguages)
{
    // An empty name passes, so its length has to be checked elsewhere.
    for (const char* name : {"", "Ox09azAZ", "가힣", "王ひらカー・"})
        EXPECT_TRUE(CheckName(name)) << name;
    // Among the refused are the Hangul filler, which looks blank, a lone Korean consonant, a
    // full-width letter, and a three-byte UTF-8 character cut off after two bytes.
    for (const char* name : {"a b", "a_b", "\u3164", "ㄱ", "Ａ", "é", "😀", "\xEA\xB0"})
        EXPECT_FALSE(CheckName(name)) << name;
}

TEST(Cipher, UsesTheKeyAsItsOwnVector)
{
    // With the key as vector, equal input gives equal output, which is what makes a fixed result
    // comparable. Five bytes are padded to one block of 16, or 24 characters of Base64.
    EXPECT_EQ(AESEncryptWithServer("token", "0123456789abcdef"), "SGpnBI0I4h5dyMr2WvcoIA==");
    EXPECT_THROW(AESEncryptWithServer("token", "short"), std::invalid_argument);
}

TEST(Collections, ChooseInProportionToWeight)
{
    RandomStream random(1);
    std::vector<int> draws(4000);
    for (int& draw : draws)
        draw = GetWeightedRandom(std::array{0, 3, 0, 1}, -1, random);

    EXPECT_NEAR(GetCount(draws, 1), 3000, 100);
    EXPECT_EQ(GetCount(draws, 1) + GetCount(draws, 3), 4000);
    EXPECT_EQ(GetWeightedRandom(std::array{0, 0}), -1);
    EXPECT_EQ(GetWeightedRandom({}), -1);
    // With 1 as the second argument only index 0 is within reach, however heavy the next entry is.
    EXPECT_EQ(GetWeightedRandom(std::array{1, 1000}, 1), 0);
}

TEST(Collections, GiveAZeroValueWhereThereIsNoElement)
{
    EXPECT_EQ(Pick(std::vector<Vec2Int>()), Vec2Int(0, 0));
    EXPECT_EQ(First(std::vector<const char*>()), nullptr);
    EXPECT_EQ(Last(std::vector<int>()), 0);
    EXPECT_EQ(Find(std::array{1, 3}, [](int n) { return n % 2 == 0; }), 0);
}

TEST(Collections, ShuffleLongLists)
{
    std::vector<int> sorted(300);
    std::iota(sorted.begin(), sorted.end(), 0);
    std::vector<int> shuffled = sorted;
    Shuffle(shuffled);

    // The order could survive a shuffle by chance, but with 300 elements that is one case in 300
    // factorial.
    EXPECT_NE(shuffled, sorted);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, sorted));
}

TEST(Collections, APoolTakesFromTheFrontAndGivesToTheBack)
{
    PooledList<int> pool(1, 9);
    std::vector list{1, 2, 3};
    // The list has two too many, so 1 and 2 leave its front for the back of the pool, which
    // becomes 9, 1, 2. The next call needs four more: it takes those three and makes a new 9.
    pool.Rent(1, list);
    pool.Rent(5, list);
    EXPECT_THAT(list, ElementsAre(3, 9, 1, 2, 9));
}

TEST(Collections, ATestFieldSurvivesJson)
{
    const SerializedList<TestData> field{{{.id = 7, .level = 2, .pos = {1.5f, 2.5f}, .equips = {4}}}};
    EXPECT_EQ(ToJson(Clone(field)), R"({"list":[{"id":7,"level":2,"boss":0,"pos":{"x":1.5,"y":2.5},"equips":[4]}]})");
}

} // namespace
} // namespace ox::Utility
