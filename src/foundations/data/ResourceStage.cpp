/*
 * Reads a stage from its element. Theme, map and spawn rows come from the element itself, while
 * budget, monster level and free values can also come from the parent stage. The boss queries are
 * not stored: they scan the rows each time they are asked.
 */
#include "foundations/data/ResourceStage.h"

#include "foundations/data/XmlFields.h"

#include <algorithm>

namespace ox
{

using namespace Utility;

namespace
{

ResourceStage::Spawn ReadSpawn(XmlElement element)
{
    // A spawn made without arguments supplies the fallbacks, so the defaults are kept in the
    // struct alone.
    const ResourceStage::Spawn usual;
    return {.id = GetAttributeInt(element, "ID", usual.id),
            .pos = GetAttributeInt(element, "Pos", usual.pos),
            .level = GetAttributeInt(element, "Level", usual.level),
            .boss = GetAttributeInt(element, "Boss", usual.boss),
            .equip = GetAttributeInt(element, "Equip", usual.equip),
            .equipTier = GetAttributeInt(element, "EquipTier", usual.equipTier)};
}

} // namespace

void ResourceStage::Init(XmlElement element)
{
    ResourceBase::Init(element);
    _xmlNode = element;

    const ResourceStage* parent = FindParent(element);
    const XmlElement inherit = parent ? parent->_xmlNode : XmlElement();
    // This assignment replaces the whole set, so it has to come before ReadValues adds the stage's
    // own values.
    if (parent)
        values = parent->values;

    theme = GetAttributeInt(element, "Theme", 0);
    map = GetChildText(element, "Map");
    valueSum = GetChildInt(element, "ValueSum", -1, inherit);
    monsterLevel = GetChildInt(element, "MonsterLevel", 1, inherit);
    for (const XmlElement row : element.Descendants("SpawnData"))
        ReadRow(row);
    ReadValues(element, {"SpawnData", "ValueSum", "MonsterLevel"});
}

/// A row that is given again replaces the earlier one.
void ResourceStage::ReadRow(XmlElement element)
{
    SpawnRow row{.y = GetAttributeInt(element, "Y", 0)};
    for (const XmlElement spawn : element.children())
        row.spawns.push_back(ReadSpawn(spawn));

    // The replacement keeps the earlier row's place: rows with Y 2, 5, 2 end up as 2, 5, where 2
    // has the spawns of the last one.
    const auto earlier = std::ranges::find(spawnDatas, row.y, &SpawnRow::y);
    if (earlier == spawnDatas.end())
        spawnDatas.push_back(std::move(row));
    else
        *earlier = std::move(row);
}

int ResourceStage::HighestBoss() const
{
    // Starting from 0 makes a stage without spawns count as one without a boss.
    int highest = 0;
    for (const SpawnRow& row : spawnDatas)
        for (const Spawn& spawn : row.spawns)
            highest = std::max(highest, spawn.boss);
    return highest;
}

} // namespace ox
