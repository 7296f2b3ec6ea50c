/*
 * Reads theme records with their rewards and finds the highest theme that is switched on.
 * MAX_THEME only adds the development setting to HighestEnabled, which works from its argument and
 * the loaded themes.
 */
#include "foundations/data/ResourceTheme.h"

#include "foundations/common/Constants.h"
#include "foundations/common/text/TextFormats.h"
#include "foundations/data/XmlFields.h"

namespace ox
{

using namespace Utility;

int ResourceTheme::MAX_THEME()
{
    return HighestEnabled(Constants::DEVELOPMENT_MODE());
}

int ResourceTheme::HighestEnabled(bool withTestThemes)
{
    // The themes may come in any order. With 1 "true", 2 "test" and 3 "false" the result is 1, or
    // 2 when test themes count; with none enabled it stays 0.
    int highest = 0;
    for (const ResourceTheme* theme : GetAll())
        if (theme->id > highest && (theme->_enabled == "true" || (withTestThemes && theme->_enabled == "test")))
            highest = theme->id;
    return highest;
}

void ResourceTheme::Init(XmlElement element)
{
    ResourceBase::Init(element);
    nameKey = ChildOrNumbered(element, "Name", "ThemeName_");
    timeBonus = GetChildInt(element, "TimeBonus", 0);
    mapPrefab = GetChildText(element, "Map", "Field_01");
    barricadePrefab = GetChildText(element, "Barricade", "Barricade_1");
    fogPrefab = GetChildText(element, "Fog");
    _enabled = GetChildText(element, "Enabled", "true");

    for (const XmlElement entry : FindDescendant(element, "Rewards").children())
    {
        Reward& reward = rewards.emplace_back();
        reward.stage = GetAttributeInt(entry, "Stage", 1);
        // The element's name is the kind of reward and its text the amount.
        for (const XmlElement amount : entry.children())
            reward.datas.emplace_back(amount.name(), Utility::ToInt(amount.text()));
    }
}

} // namespace ox
