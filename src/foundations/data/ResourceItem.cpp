/*
 * Fills an item from its XML element: texts and sprite, type and tier, random options, the area of
 * a tile buff, and its free values.
 */
#include "foundations/data/ResourceItem.h"

#include "foundations/common/text/Localizer.h"
#include "foundations/data/XmlFields.h"

namespace ox
{

using namespace Utility;

std::string ResourceItem::desc() const
{
    return L(_descKey);
}

void ResourceItem::Init(XmlElement element)
{
    ResourceBase::Init(element);
    // The id must already be set by the base Init, since it completes the fallback: item 12
    // without a "Name" child gets "ItemName_12".
    nameKey = ChildOrNumbered(element, "Name", "ItemName_");
    _descKey = ChildOrNumbered(element, "Desc", "ItemDesc_");
    spriteName = ChildOrNumbered(element, "Sprite", "Item_");
    type = GetChildEnum(element, "Type", Type::Equip);
    tier = GetChildInt(element, "Tier", 1);

    randomOptionCount = GetChildInt(element, "RandomOptionCount", 0);
    // The child's element name becomes the option's key and its text the value, so repeated names
    // stay separate entries.
    for (const XmlElement option : element.Child("RandomOptions").children())
        randomOptions.push_back({std::string(option.name()), option.text()});

    // Other types leave `range` without a value, so test it before use.
    if (type == Type::TileBuff)
    {
        range = RangeInfo::Parse(element, "Range", 0, {});
        // A tile buff searches for nobody.
        range->strategy = RangeInfo::Strategy::Near;
    }
    ReadValues(element, {"Name", "Type", "Tier", "Desc", "Sprite", "RandomOptionCount", "RandomOptions", "DescComment",
                         "Comment"});
}

} // namespace ox
