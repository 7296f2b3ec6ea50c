/*
 * Calls the rule functions with small fixed inputs and compares exact results, so no battle has to
 * be played. Two tests first put their own rows into a data table through TableFixture, so the
 * expected numbers depend on the XML beside them. Layouts contain a random choice, which LayOut
 * makes testable by turning the placement callback into rows of text.
 */
#include "battle/flow/RunRules.h"

#include "foundations/data/ResourceStage.h"
#include "foundations/data/ResourceUnit.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace ox
{
namespace
{

using namespace RunRules;
using testing::ElementsAre;
using RunRulesTest = EngineFixture;

/// The rows as text, a monster as its id's digit.
std::vector<std::string> LayOut(const std::vector<MonsterGroup>& groups, const std::vector<int>& usedRows = {},
                                Vec2Int blocked = {-1, -1})
{
    std::vector<std::string> rows;
    // The callback's return value tells the layout whether the cell took its monster; a refusal is
    // drawn as '#', so the text also shows cells that were tried in vain.
    LayOutMonsters(groups, usedRows, [&](int id, Vec2Int cell) {
        // Rows are added on demand, so a skipped row shows as dots while nothing is drawn below
        // the last row used.
        rows.resize(std::max<int>(rows.size(), cell.y + 1), ".......");
        EXPECT_EQ(rows[cell.y][cell.x], '.');
        rows[cell.y][cell.x] = cell == blocked ? '#' : static_cast<char>('0' + id);
        return cell != blocked;
    });
    return rows;
}

TEST_F(RunRulesTest, StrongHeroesComeMoreOftenAndTheWeakestGetHelp)
{
    // The weights follow 100 times 1.15 to the power n, cut to a whole number: n = 1 gives 115, n
    // = 2 gives 132, n = 5 gives 201. Weak heroes are lifted: in {1, 4, 5} the 1 gets 152, which
    // is n = 3.
    EXPECT_THAT(HeroWeights({1, 1, 2, 0, 0, 0}), ElementsAre(115, 115, 132, 115, 115, 115));
    EXPECT_THAT(HeroWeights({1, 4, 5}), ElementsAre(152, 174, 201));
    EXPECT_THAT(HeroWeights({1, 1, 3}), ElementsAre(132, 132, 152));
    EXPECT_THAT(HeroWeights({1, 1, 1}), ElementsAre(115, 115, 115));
}

TEST_F(RunRulesTest, DevilAndEliteRaiseBudgetLevelsAndOvertime)
{
    EXPECT_EQ(MonsterBudget(30, std::nullopt, 0), 30);
    EXPECT_EQ(MonsterBudget(30, DevilCondition::EnemySpawnRate_2, 2), 46);
    EXPECT_EQ(MonsterBudget(30, DevilCondition::EnemyLevelUp_1, 1), 36);
    EXPECT_EQ(EnemyLevelBonus(DevilCondition::EnemyLevelUp_3, 2), 3);
    EXPECT_EQ(EnemyLevelBonus(DevilCondition::EnemySpawnRate_3, 0), 0);

    EXPECT_FLOAT_EQ(OvertimeSeconds(5, 5, false), 15);
    EXPECT_FLOAT_EQ(OvertimeSeconds(12, 5, true), 30);
    EXPECT_FLOAT_EQ(OvertimeSeconds(23, 0, false), 25);
}

TEST_F(RunRulesTest, TheDevilGrowsBolderWithTheStreak)
{
    EXPECT_FLOAT_EQ(DevilChance(1), 0.4f);
    EXPECT_GE(DevilChance(5), 1);
    // A weight of zero rules a tier out: at 14 the first tier is gone, and from 15 the third is
    // the one left.
    EXPECT_THAT(DevilTierWeights(9), ElementsAre(50, 10, 0));
    EXPECT_THAT(DevilTierWeights(14), ElementsAre(0, 10, 2));
    EXPECT_THAT(DevilTierWeights(15), ElementsAre(0, 0, 2));
}

TEST_F(RunRulesTest, SupportAndBonusGoldRoundAsTheServerDoes)
{
    TableFixture tables;
    tables.Replace<ResourceStage>(R"(<Stage ID="1" Theme="1"><Gold>9</Gold></Stage><Stage ID="2" Theme="1"/>)");
    EXPECT_EQ(SupportGold(*ResourceStage::Get(1), 9), 9);
    EXPECT_EQ(SupportGold(*ResourceStage::Get(1), 10), 4);
    EXPECT_EQ(SupportGold(*ResourceStage::Get(2), 1), 0);

    // Halves go to the even neighbour: 7.5 becomes 8, but 4.5 becomes 4. Plain rounding up would
    // fail the second line.
    EXPECT_EQ(GoldWithBonus(5, 50), 8);
    EXPECT_EQ(GoldWithBonus(3, 50), 4);
}

TEST_F(RunRulesTest, MonstersFitTheStageTheirLimitAndTheBudget)
{
    TableFixture tables;
    // For theme 1 and stage 4, units 3 to 6 each fail for one reason: too early a stage, another
    // theme, no value, not an enemy. Unit 2 still counts at 4, so GenStageTo is inclusive.
    tables.Replace<ResourceUnit>(R"(
        <Unit ID="1"><Type>Enemy</Type><Theme>1</Theme><Value>3</Value></Unit>
        <Unit ID="2"><Type>Enemy</Type><Theme>1</Theme><Value>1</Value><MaxGen>1</MaxGen><GenStageTo>4</GenStageTo></Unit>
        <Unit ID="3"><Type>Enemy</Type><Theme>1</Theme><Value>1</Value><GenStageFrom>5</GenStageFrom></Unit>
        <Unit ID="4"><Type>Enemy</Type><Theme>2</Theme><Value>1</Value></Unit>
        <Unit ID="5"><Type>Enemy</Type><Theme>1</Theme></Unit>
        <Unit ID="6"><Type>Player</Type><Theme>1</Theme><Value>1</Value></Unit>)");

    std::map<int, int> counts;
    for (const MonsterGroup& group : ChooseMonsters(EligibleMonsters(1, 4, 20), 11))
        counts[group.id] = group.count;
    // Three of unit 1 and one of unit 2 cost 3 * 3 + 1 = 10 of 11. The last point stays unspent,
    // because unit 2 is at its MaxGen and unit 1 costs 3.
    EXPECT_EQ(counts, (std::map<int, int>{{1, 3}, {2, 1}}));
    EXPECT_TRUE(ChooseMonsters(EligibleMonsters(1, 4, 20), 0).empty());
}

TEST_F(RunRulesTest, MonstersStandInMirroredRowsOfOneKind)
{
    const auto isPair = testing::AnyOf("1.....1", ".1...1.", "..1.1..");
    EXPECT_THAT(LayOut({{1, 3}}), ElementsAre(testing::AnyOf("1..1..1", ".1.1.1.", "..111..")));
    EXPECT_THAT(LayOut({{1, 8}}), ElementsAre("111.111", isPair));
    // Rows 0 and 2 are taken, so the two kinds move on to rows 1 and 3.
    EXPECT_THAT(LayOut({{1, 2}, {2, 1}}, {0, 2}), ElementsAre(".......", isPair, ".......", "...2..."));

    // A blocked cell costs no monster: pairs make up for it, even with one too many.
    EXPECT_THAT(LayOut({{1, 6}}, {}, {0, 0}), ElementsAre("#11.111", isPair));
    // The odd monster's middle cell refuses, so a third pair is placed and six stand where five
    // were asked for.
    EXPECT_THAT(LayOut({{1, 5}}, {}, {3, 0}), ElementsAre("111#111"));
}

} // namespace
} // namespace ox
