/*
 * Turns short field lists into table records and puts units made from them on the board, so that a
 * test states just the values it cares about.
 */
#include "battle/units/UnitFixture.h"

#include "foundations/data/ResourceBuilding.h"

#include <algorithm>

namespace ox
{

int UnitFixture::Record(std::string_view fields, std::string_view more)
{
    // The defaults come first because the later field wins: "Hp=50" in `fields` replaces Hp=1000,
    // while RangeSum stays 1.
    return Write<ResourceUnit>(NextId(), Format("Prefab=Knight Hp=1000 RangeType=Sum RangeSum=1 {0}", fields), more);
}

void UnitFixture::Building(std::string_view key, int value)
{
    const std::string effect = Format(R"(<Effect Key="{0}"><Value Level="1">{1}</Value></Effect>)", key, value);
    auto& buildings = GameManager::Get().data.buildings;
    buildings.insert(buildings.begin(), {Write<ResourceBuilding>(NextId(), "", effect), 1});
}

GameUnit& UnitFixture::Place(int id, Team team, Vec2Int cell, int level)
{
    GameUnit& unit = team == Team::Player ? Hero(id, cell, level) : Enemy(id, cell, level);
    unit.SetAI(nullptr);
    return unit;
}

int UnitFixture::CountEffects(const GameUnit& unit, std::string_view prefab)
{
    return static_cast<int>(std::ranges::count(unit.node().children(), prefab, &Node::name));
}

std::string UnitFixture::ToXml(std::string_view fields)
{
    FreeValues merged;
    for (const std::string& field : SplitWords(fields))
    {
        const std::vector<std::string> parts = Split(field, '=');
        // A word without '=' has no second part, so at() throws and the test stops there rather
        // than running on a record with a field left out.
        merged.SetValue({parts.at(0), parts.at(1)});
    }
    std::string xml;
    for (const FreeValue& value : merged.values)
        xml += Format("<{0}>{1}</{0}>", value.key, value.value);
    return xml;
}

} // namespace ox
