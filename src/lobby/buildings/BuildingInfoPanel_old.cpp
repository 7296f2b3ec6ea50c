/*
 * Shows a building's name and level, with labels for the present and the next level, and passes
 * level changes to the game manager. `Awake` subscribes `Reload` to building level-ups, and the
 * click handlers do not redraw anything themselves. The window keeps just the id and looks the
 * building up again each time.
 */
#include "lobby/buildings/BuildingInfoPanel_old.h"

#include "account/player/GameManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceBuilding.h"

namespace ox
{

namespace
{

// Levels outside 1 to the maximum read "-". An unbuilt building thus shows "-" and then "Lv.1",
// and one at the maximum has "-" as its next level.
std::string LevelLabel(int level)
{
    return level >= 1 && level <= ResourceBuilding::MaxLevel ? Format("Lv.{0}", level) : "-";
}

} // namespace

void BuildingInfoPanel_old::Awake()
{
    GameManager::Get().Subscribe(GameManager::CallbackType::BuildingLevelUp, this, [this] { Reload(); });
}

void BuildingInfoPanel_old::Show(const BuildingData& building)
{
    _id = building.buildingId;
    SetActive(true);
    Reload();
}

void BuildingInfoPanel_old::Reload()
{
    const BuildingData* building = GameManager::Get().GetBuilding(_id);
    const ResourceBuilding* record = ResourceBuilding::Get(_id);
    // A level-up can be announced before the first `Show`, while the id is still -1; the texts
    // then stay as they are.
    if (!building || !record)
        return;

    nameText->text = record->name();
    levelText->text = Format("{0} {1}", L("Level"), building->level);
    currentLevelText->text = LevelLabel(building->level);
    nextLevelText->text = LevelLabel(building->level + 1);
}

void BuildingInfoPanel_old::OnClickUpgrade()
{
    GameManager::Get().BuildingLevelUp(_id);
}

void BuildingInfoPanel_old::OnClickDevLevel(int change)
{
    // The change is relative: at level 3, a change of -1 asks for level 2. A building that is not
    // found is ignored.
    if (const BuildingData* building = GameManager::Get().GetBuilding(_id))
        GameManager::Get().BuildingLevelDevSet(_id, building->level + change);
}

void BuildingInfoPanel_old::Bind(Binder& bind)
{
    bind.Field("nameText", nameText);
    bind.Field("levelText", levelText);
    bind.Field("currentLevelText", currentLevelText);
    bind.Field("nextLevelText", nextLevelText);
    bind.Handler("OnClickUpgrade", &BuildingInfoPanel_old::OnClickUpgrade);
    bind.Handler("OnClickDevLevel", &BuildingInfoPanel_old::OnClickDevLevel);
}

} // namespace ox
