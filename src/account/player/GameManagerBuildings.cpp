/*
 * Reads and changes the levels of the player's buildings and looks up the effects they give.
 * Single changes go by building id and shoot BuildingLevelUp; a whole list goes by position and
 * leaves the telling to its caller.
 */
#include "account/player/GameManager.h"
#include "engine/core/Numbers.h"
#include "foundations/common/Constants.h"
#include "foundations/data/ResourceBuilding.h"

#include <algorithm>

namespace ox
{

BuildingData* GameManager::GetBuilding(int id)
{
    const auto found = std::ranges::find(data.buildings, id, &BuildingData::buildingId);
    return found == data.buildings.end() ? nullptr : &*found;
}

bool GameManager::CanBuildingLevelUp(int id)
{
    const BuildingData* building = GetBuilding(id);
    return building && building->level < ResourceBuilding::MaxLevel;
}

void GameManager::BuildingLevelUp(int id)
{
    if (!CanBuildingLevelUp(id))
        return;
    // The check above has found the building, so the pointer is not null. No building points are
    // spent here.
    ++GetBuilding(id)->level;
    ShootCallback(CallbackType::BuildingLevelUp);
}

void GameManager::BuildingLevelDevSet(int id, int level)
{
    BuildingData* building = GetBuilding(id);
    if (!Constants::DEVELOPMENT_MODE() || !building || level < 0 || level > ResourceBuilding::MaxLevel)
        return;
    building->level = level;
    ShootCallback(CallbackType::BuildingLevelUp);
}

bool GameManager::SetBuildingLevels(std::span<const int> levels)
{
    bool changed = false;
    // Stops at the shorter of the two lists; buildings beyond it keep their levels.
    for (std::size_t i = 0; i < std::min(levels.size(), data.buildings.size()); ++i)
    {
        const int level = Clamp(levels[i], 0, ResourceBuilding::MaxLevel);
        // The exchange stores the new level and returns the old one, so 3 over 3 counts as no
        // change, and |= keeps an earlier change.
        changed |= std::exchange(data.buildings[i].level, level) != level;
    }
    return changed;
}

float GameManager::GetBuildingEffectFloat(std::string_view key, float fallback)
{
    if (currentTheme < 0)
        return fallback;
    // The first building with the effect decides; effects are not added up.
    for (const BuildingData& building : data.buildings)
        if (const auto* record = ResourceBuilding::Get(building.buildingId); record && record->HasEffect(key))
            return record->GetEffectValue(key, building.level);
    return fallback;
}

int GameManager::GetBuildingEffect(std::string_view key, int fallback)
{
    // A fallback above 16777216 may be rounded on its way through float.
    return ToInt(GetBuildingEffectFloat(key, static_cast<float>(fallback)));
}

} // namespace ox
