/*
 * Works out the numbers of a run: hero chances, gold, the devil's offers, overtime and the random
 * monsters of a stage. Most functions depend only on their arguments and the tables, but ClearGold
 * also reads the account's buildings. For monsters the steps build on each other: MonsterBudget
 * sets the sum, EligibleMonsters the choice, ChooseMonsters spends the sum on groups, and
 * LayOutMonsters hands their cells to the caller's `place`.
 */
#include "battle/flow/RunRules.h"

#include "account/player/GameManager.h"
#include "battle/flow/windows/DevilPanel.h"
#include "engine/core/Numbers.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Constants.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/data/ResourceUnit.h"

#include <algorithm>
#include <limits>

namespace ox::RunRules
{
namespace
{

/// The factor on a hero's chance for each of its levels.
constexpr float HeroWeightPerLevel = 1.15f;

/// Interest is paid on every full step of gold, up to a number of steps.
constexpr int InterestStep = 10;
constexpr int MaxInterestSteps = 3;

constexpr float DevilBaseChance = 0.25f;
constexpr float DevilChancePerWin = 0.15f;
/// The winning streaks from which the devil's lowest tier is the second, and the third.
constexpr int SecondTierStreak = 10;
constexpr int ThirdTierStreak = 15;

/// Seconds until overtime, for each block of stages.
constexpr std::array<float, 4> SpeedUpTimes{10, 15, 20, 25};
constexpr float HardenedOvertimeFactor = 1.2f;

/// The share by which each level of the elite setting raises the monster budget.
constexpr float EliteSpawnRate = 0.2f;

} // namespace

std::vector<int> HeroWeights(std::vector<int> bestLevels)
{
    // The minimum below needs at least one element.
    if (bestLevels.empty())
        return {};

    const int lowest = std::ranges::min(bestLevels);
    const int laggards = Utility::GetCount(bestLevels, lowest);
    // A single weakest hero counts as two levels higher, and two who share the lowest level as one
    // higher. Three or more get one level only if the player has none of them yet.
    const int help = laggards == 1 ? 2 : laggards == 2 || lowest == 0 ? 1 : 0;

    std::vector<int> weights;
    for (const int level : bestLevels)
    {
        // Help can lift a hero past others: best levels 1, 2 and 3 count as 3, 2 and 3 and give
        // the weights 152, 132 and 152.
        const int counted = level == lowest ? level + help : level;
        weights.push_back(ToInt(std::pow(HeroWeightPerLevel, static_cast<float>(counted)) * 100));
    }
    return weights;
}

int ClearGold(const ResourceStage& stage, int gold)
{
    GameManager& account = GameManager::Get();
    // Only full steps count: 25 gold makes 2 steps, 47 is capped at 3. Each step pays the
    // building's effect, so without one there is no interest.
    const int interest = std::min(gold / InterestStep, MaxInterestSteps) * account.GetBuildingEffect("BonusGold", 0);
    const int bounty = stage.IsBossStage() ? account.GetBuildingEffect("BossGoldBonus", 0) : 0;
    return stage.GetValueInt("Gold", 0) + interest + bounty;
}

int SupportGold(const ResourceStage& stage, int number)
{
    const int gold = stage.GetValueInt("Gold", 0);
    // The last stage of a block pays half, rounded down: 25 becomes 12.
    return number % BlockLength == 0 ? gold / 2 : gold;
}

int GoldWithBonus(int gold, int bonusPercent)
{
    return RoundToInt((static_cast<float>(bonusPercent) / 100 + 1) * static_cast<float>(gold));
}

float DevilChance(int winningStreak)
{
    // A streak of 5 already reaches 1.
    return DevilBaseChance + DevilChancePerWin * static_cast<float>(winningStreak);
}

std::array<int, 3> DevilTierWeights(int winningStreak)
{
    // The higher streak is tested first, since it would pass the second test as well. From there
    // on only tier 3 comes.
    if (winningStreak >= ThirdTierStreak)
        return {0, 0, 2};
    if (winningStreak >= SecondTierStreak)
        return {0, 10, 2};
    // Tier 1 in five of six cases, otherwise tier 2.
    return {50, 10, 0};
}

float OvertimeSeconds(int stage, int timeBonus, bool hardened)
{
    // Stages 1 to 5 are block 0 and stage 6 begins block 1; stages beyond the table keep its last
    // time. A hardened stage 7 with a bonus of 5 gets (15 + 5) * 1.2 = 24 seconds.
    const int block = Clamp((stage - 1) / BlockLength, 0, static_cast<int>(SpeedUpTimes.size()) - 1);
    return (SpeedUpTimes[block] + static_cast<float>(timeBonus)) * (hardened ? HardenedOvertimeFactor : 1);
}

int DevilSpawnPercent(DevilCondition cond)
{
    switch (cond)
    {
    case DevilCondition::EnemySpawnRate_1:
        return 10;
    case DevilCondition::EnemySpawnRate_2:
        return 15;
    case DevilCondition::EnemySpawnRate_3:
        return 20;
    default:
        return 0;
    }
}

int EnemyLevelBonus(std::optional<DevilCondition> devil, int eliteLevel)
{
    // Relies on the level kinds standing last in the enum. An empty optional compares as less than
    // any value, so no devil means no raise.
    const bool devilRaises = devil >= DevilCondition::EnemyLevelUp_1;
    return (devilRaises ? 1 : 0) + eliteLevel;
}

int MonsterBudget(int valueSum, std::optional<DevilCondition> devil, int eliteLevel)
{
    const float devilRate = devil ? static_cast<float>(DevilSpawnPercent(*devil)) / 100 : 0;
    // The two rates are added, not multiplied. A sum of 75 with 15 percent from the devil and
    // elite level 1 grows by 35 percent, to 101.
    const float rate = devilRate + EliteSpawnRate * static_cast<float>(eliteLevel);
    return valueSum + ToInt(rate * static_cast<float>(valueSum));
}

std::vector<const ResourceUnit*> EligibleMonsters(int theme, int stage, int stageCount)
{
    return ResourceUnit::GetAll([&](const ResourceUnit& unit) {
        // A monster must cost something, because ChooseMonsters draws until the budget no longer
        // suffices. One without a last stage of its own may come until the theme ends.
        return unit.type == ResourceUnit::Type::Enemy && unit.GetValueInt("Theme") == theme &&
               unit.GetValueInt("GenStageFrom") <= stage && stage <= unit.GetValueInt("GenStageTo", stageCount) &&
               unit.GetValueInt("Value") > 0;
    });
}

std::vector<MonsterGroup> ChooseMonsters(std::span<const ResourceUnit* const> eligible, int budget)
{
    std::vector<MonsterGroup> groups;
    // Searched afresh each time, since adding a group can invalidate iterators kept from before.
    const auto groupOf = [&](const ResourceUnit* unit) {
        return std::ranges::find(groups, unit->id, &MonsterGroup::id);
    };
    const auto isSpent = [&](const ResourceUnit* unit) {
        const int count = groupOf(unit) == groups.end() ? 0 : groupOf(unit)->count;
        return unit->GetValueInt("Value") > budget ||
               count >= unit->GetValueInt("MaxGen", std::numeric_limits<int>::max());
    };

    std::vector<const ResourceUnit*> candidates(eligible.begin(), eligible.end());
    // Kinds that cost too much or have reached their limit go before every draw, so the budget
    // never falls below zero through a draw. With costs of 2 and 5 and a budget of 8, drawing 5
    // leaves 3, then only 2 fits, and the last 1 stays unspent.
    for (std::erase_if(candidates, isSpent); !candidates.empty(); std::erase_if(candidates, isSpent))
    {
        const ResourceUnit* drawn = Utility::Pick(candidates);
        budget -= drawn->GetValueInt("Value");
        if (groupOf(drawn) == groups.end())
            groups.push_back({drawn->id});
        ++groupOf(drawn)->count;
    }
    return groups;
}

void LayOutMonsters(std::span<const MonsterGroup> groups, std::span<const int> usedRows,
                    const std::function<bool(int id, Vec2Int cell)>& place)
{
    // Pairs are numbered by their left column. On a board 7 wide, the middle would be 3 and the
    // pairs 0 and 6, 1 and 5, 2 and 4.
    constexpr int Middle = Constants::BoardWidth / 2;
    int row = -1;
    std::array<int, Middle> openPairs{};
    const auto beginRow = [&] {
        // Steps on at least once, so two groups never begin in the same row.
        do
            ++row;
        while (Utility::Contains(usedRows, row));
        openPairs.fill(1);
    };

    for (auto [id, count] : groups)
    {
        beginRow();
        // The odd monster stands in the middle, leaving an even number for the pairs. If that cell
        // is blocked, it stays in the count. The count is a copy, so the caller's groups do not
        // change.
        if (count % 2 == 1 && place(id, {Middle, row}))
            --count;

        while (count > 0)
        {
            const int column = Utility::GetWeightedRandom(openPairs);
            // No pair is open any more, so the group goes on in the next free row.
            if (column < 0)
            {
                beginRow();
                continue;
            }
            // Closed whether or not its cells turn out to be blocked, so every draw brings the row
            // nearer its end. Only a cell that `place` accepts lowers the count, so it must accept
            // enough cells for the group sooner or later.
            openPairs[column] = 0;
            for (const int x : {column, Constants::BoardWidth - 1 - column})
                if (place(id, {x, row}))
                    --count;
        }
    }
}

} // namespace ox::RunRules
