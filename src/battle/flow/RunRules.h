#pragma once

#include "battle/flow/DevilCondition.h"
#include "engine/core/Math.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace ox
{
class ResourceStage;
class ResourceUnit;
} // namespace ox

/// The arithmetic of a run. It needs the tables and the player's buildings, but no scene.
namespace ox::RunRules
{

/// Stages come in blocks of this many. A block ends with a boss, and may be followed by an offer.
inline constexpr int BlockLength = 5;
/// Of the items that smith and merchant offer, how many there are and the highest tier.
inline constexpr int OfferSize = 3;
inline constexpr int TopOfferTier = 3;
/// A revive also brings the smith's choice of this tier.
inline constexpr int ReviveGiftTier = 2;

/// The places of the elite settings in `GameManager::eliteLevels`.
enum Elite
{
    MoreEnemies,
    HigherEnemies,
    StrongerBosses,
    FewerLives,
};

/// The chance of each candidate for a random hero, by the highest level at which the player has it (0 for none).
/// Heroes that are already strong come more often, and the weakest get help to catch up.
std::vector<int> HeroWeights(std::vector<int> bestLevels);

/// What clearing the stage pays a player who holds `gold`: its own sum, interest and the boss bonus.
int ClearGold(const ResourceStage& stage, int gold);
/// What losing the stage with that number pays.
int SupportGold(const ResourceStage& stage, int number);
/// The gold of a finished run as its result shows it, with a bonus in percent.
int GoldWithBonus(int gold, int bonusPercent);

/// From 0 up; 1 or more is certain.
float DevilChance(int winningStreak);
/// For the tiers 1 to 3.
std::array<int, 3> DevilTierWeights(int winningStreak);

/// The seconds of battle after which overtime begins. A run against more or higher enemies gets longer.
float OvertimeSeconds(int stage, int timeBonus, bool hardened);

/// By how many percent a condition raises the number of enemies; 0 for the other kinds.
int DevilSpawnPercent(DevilCondition cond);
/// By how many levels the devil's condition in force and the elite setting raise every enemy.
int EnemyLevelBonus(std::optional<DevilCondition> devil, int eliteLevel);
/// A stage's budget for random monsters, as the two raise it.
int MonsterBudget(int valueSum, std::optional<DevilCondition> devil, int eliteLevel);

struct MonsterGroup
{
    int id = 0;
    int count = 0;
};

/// The monsters that may come at random in that stage of a theme with `stageCount` stages.
std::vector<const ResourceUnit*> EligibleMonsters(int theme, int stage, int stageCount);
/// Spends the budget at random. The groups are in the order in which their kinds were first drawn.
std::vector<MonsterGroup> ChooseMonsters(std::span<const ResourceUnit* const> eligible, int budget);
/// Lays each group out in mirrored pairs, beginning a row of its own and passing over `usedRows`. Rows count from the
/// enemy's edge. `place` stands a monster on a cell, or answers false when the cell is blocked.
void LayOutMonsters(std::span<const MonsterGroup> groups, std::span<const int> usedRows,
                    const std::function<bool(int id, Vec2Int cell)>& place);

} // namespace ox::RunRules
