/*
 * Reads the id and name key that all records share, and builds numbered fallback keys from the id.
 */
#include "foundations/data/ResourceRecord.h"

#include "foundations/common/text/Localizer.h"
#include "foundations/data/XmlFields.h"

namespace ox
{

using namespace Utility;

std::string ResourceRecord::name() const
{
    return L(nameKey);
}

void ResourceRecord::Init(XmlElement element)
{
    id = GetAttributeInt(element, "ID");
    // The attribute comes before the child element. Derived types may replace this key in their
    // own Init.
    nameKey = GetAttributeText(element, "Name", GetChildText(element, "Name"));
}

std::string ResourceRecord::ChildOrNumbered(XmlElement element, std::string_view child, std::string_view prefix) const
{
    // Uses `id`, so call it after the base Init.
    return GetChildText(element, child, std::string(prefix) + std::to_string(id));
}

} // namespace ox
