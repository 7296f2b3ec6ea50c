/*
 * Reads a mission's conditions, rewards and description keys, and later builds its description in
 * the current language. Init stores string keys instead of finished text; GetDesc looks them up at
 * each call and fills in the goal and the arguments.
 */
#include "foundations/data/ResourceMission.h"

#include "engine/core/Format.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/common/text/TextFormats.h"
#include "foundations/data/XmlFields.h"

namespace ox
{

using namespace Utility;

namespace
{

constexpr std::string_view GoalColor = "#fd2";

ResourceMission::TypedValue ReadTypedValue(XmlElement element)
{
    // An absent element gives ("", 0), so a mission without a start or show condition needs no
    // special case.
    if (!element)
        return {};
    return {GetAttributeText(element, "Type"), GetAttributeInt(element, "Value")};
}

} // namespace

std::string ResourceMission::GetDesc() const
{
    std::string text =
        FillNamed(L(_descFormatKey), "Value", Coloring(ToString(condition.value), GoalColor), condition.value);
    // Argument 0 replaces "{0}", argument 1 "{1}" and so on. This comes after the goal is filled
    // in, so a "{Value}" inside an argument's text stays as it is.
    for (std::size_t index = 0; index < _descArgs.size(); ++index)
        text = Replace(text, "{" + ToString(index) + "}", L(_descArgs[index]));
    return text;
}

void ResourceMission::Init(XmlElement element)
{
    ResourceBase::Init(element);
    type = GetChildEnum(element, "Type", Type::Daily);
    startCondition = ReadTypedValue(element.Child("StartCondition"));
    showCondition = ReadTypedValue(element.Child("ShowCondition"));
    condition = ReadTypedValue(element.Child("Condition"));
    for (const XmlElement reward : element.Children("Reward"))
        rewards.push_back(ReadTypedValue(reward));
    theme = GetChildInt(element, "Theme", -1);
    difficulty = GetChildInt(element, "Difficulty", 1);
    // Must come after `type` and `condition` are read, as the choice of key depends on both.
    ReadDescription(element);
}

void ResourceMission::ReadDescription(XmlElement element)
{
    if (type == Type::Daily)
    {
        // Daily missions have a text of their own: mission 7 without a "Desc" child uses
        // "MissionDesc_7".
        _descFormatKey = ChildOrNumbered(element, "Desc", "MissionDesc_");
        return;
    }
    // Other missions share a text by kind: a "ClearTheme" condition without a "DescFormat" gives
    // "MissionDesc_ClearTheme".
    _descFormatKey = "MissionDesc_" + GetChildText(element, "DescFormat", condition.type);
    // The attributes' names are ignored; their order gives the placeholder numbers.
    for (const XmlAttribute argument : element.Child("DescFormat").attributes())
        _descArgs.emplace_back(argument.value);
}

} // namespace ox
