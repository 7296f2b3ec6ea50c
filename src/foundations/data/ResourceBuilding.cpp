/*
 * Reads a building's effects from its XML element and works out what each is worth at a given
 * building level. Init stores every effect as a list of level thresholds, and Effect::GetValue
 * walks that list. Number queries reach it through FindEffect, while GetDesc puts the previewed
 * number into the localized text.
 */
#include "foundations/data/ResourceBuilding.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/common/text/TextFormats.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/XmlFields.h"

namespace ox
{

using namespace Utility;

float ResourceBuilding::Effect::GetValue(int level, bool preview) const
{
    // With entries (1, 10) and (3, 20), level 0 gives 0, or 10 as a preview; level 2 gives 10 and
    // level 4 gives 20.
    float value = preview && !values.empty() ? values.front().value : 0;
    // The last entry that matches wins, not the one with the highest level, so the file must list
    // them by rising level.
    for (const EffectValue& entry : values)
        if (level >= entry.level)
            value = entry.value;
    return value;
}

std::string ResourceBuilding::Effect::desc() const
{
    return L(descKey);
}

std::string ResourceBuilding::Effect::GetDesc(int level, bool longVersion) const
{
    const float value = GetValue(level, true);
    // The value may also be an item's id, for "{Item:Value}". When no item has that id, the
    // placeholder becomes empty text. The item table must be loaded by then.
    const ResourceItem* item = ResourceItem::Get(ox::ToInt(value));

    std::string text = L(longVersion ? descKey + "_Long" : descKey);
    text = FillNamed(text, "Value", ToString(value), value);
    text = FillNamed(text, "Value*3", ToString(value * 3), value * 3);
    return Replace(text, "{Item:Value}", item ? item->name() : "");
}

float ResourceBuilding::GetEffectValue(std::string_view key, int level) const
{
    const Effect* effect = FindEffect(key);
    return effect ? effect->GetValue(level) : 0;
}

void ResourceBuilding::Init(XmlElement element)
{
    ResourceBase::Init(element);
    nameKey = ChildOrNumbered(element, "Name", "BuildingName_");
    for (const XmlElement entry : element.Children("Effect"))
    {
        Effect& effect = effects.emplace_back();
        effect.key = GetAttributeText(entry, "Key");
        effect.descKey = GetAttributeText(entry, "Desc", "BuildingEffect_" + effect.key);
        for (const XmlElement value : entry.children())
            effect.values.push_back({GetAttributeInt(value, "Level"), ToFloat(value.text())});
    }
}

const ResourceBuilding::Effect* ResourceBuilding::FindEffect(std::string_view key) const
{
    // If a key is given twice, the first effect in file order is the one found.
    for (const Effect& effect : effects)
        if (effect.key == key)
            return &effect;
    return nullptr;
}

} // namespace ox
