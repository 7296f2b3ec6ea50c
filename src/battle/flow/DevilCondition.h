#pragma once

namespace ox
{

/// The price of a devil's deal. Saved runs keep it by number, and the run report by name.
enum class DevilCondition
{
    Damage,
    EnemySpawnRate_1,
    EnemySpawnRate_2,
    EnemySpawnRate_3,
    EnemyLevelUp_1,
    EnemyLevelUp_2,
    EnemyLevelUp_3,
};

} // namespace ox
