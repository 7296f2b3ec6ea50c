#pragma once

#include "engine/core/Xml.h"
#include "foundations/common/Enums.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The fields of a record's element. An absent field gives the fallback; one that does not parse throws a ContentError
// that names it. A child that `node` lacks is looked for in `inherit`; attributes are never inherited.
namespace ox::Utility
{

std::string GetChildText(XmlElement node, std::string_view key, std::string_view fallback = {},
                         XmlElement inherit = {});
int GetChildInt(XmlElement node, std::string_view key, int fallback = -1, XmlElement inherit = {});
float GetChildFloat(XmlElement node, std::string_view key, float fallback = -1, XmlElement inherit = {});
bool GetChildBoolean(XmlElement node, std::string_view key, bool fallback = false, XmlElement inherit = {});
/// An enumeration by name. Text that names no value gives the value 0.
template <class T>
T GetChildEnum(XmlElement node, std::string_view key, T fallback = {}, XmlElement inherit = {})
{
    return ToEnum(GetChildText(node, key, EnumName(fallback), inherit), T{});
}
/// The texts of the elements of that name at any depth.
std::vector<std::string> GetChildTextList(XmlElement node, std::string_view key);
/// The first element of that name at any depth; null when there is none.
XmlElement FindDescendant(XmlElement node, std::string_view key);

std::string GetAttributeText(XmlElement node, std::string_view key, std::string_view fallback = {});
int GetAttributeInt(XmlElement node, std::string_view key, int fallback = -1);
std::int64_t GetAttributeLong(XmlElement node, std::string_view key, std::int64_t fallback = -1);
float GetAttributeFloat(XmlElement node, std::string_view key, float fallback = -1);
bool GetAttributeBool(XmlElement node, std::string_view key, bool fallback = false);

} // namespace ox::Utility
