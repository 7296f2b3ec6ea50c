/*
 * Reads a synergy record, taking its unit numbers from the Unit elements at any depth and keeping
 * them in the order found, duplicates included.
 */
#include "foundations/data/ResourceSynergy.h"

#include "foundations/common/text/TextFormats.h"
#include "foundations/data/XmlFields.h"

namespace ox
{

void ResourceSynergy::Init(XmlElement element)
{
    ResourceBase::Init(element);
    desc = Utility::GetChildText(element, "Desc");
    spriteName = ChildOrNumbered(element, "Sprite", "Synergy_");
    for (const std::string& unit : Utility::GetChildTextList(element, "Unit"))
        units.push_back(Utility::ToInt(unit));
    ReadValues(element, {"Unit"});
}

} // namespace ox
