/*
 * Looks up tuning values by key and converts their text anew at each call. The typed getters share
 * `Find`, a linear search through the list. `ReadValues` refuses a repeated key and `SetValue`
 * overwrites in place, which keeps every key unique.
 */
#include "foundations/data/FreeValues.h"

#include "engine/core/Format.h"
#include "engine/core/Xml.h"
#include "foundations/common/Collections.h"
#include "foundations/common/text/TextFormats.h"

namespace ox
{

int FreeValues::GetValueInt(std::string_view key, int fallback) const
{
    const std::string* text = Find(key);
    return text ? Utility::ToInt(*text) : fallback;
}

float FreeValues::GetValueFloat(std::string_view key, float fallback) const
{
    const std::string* text = Find(key);
    return text ? Utility::ToFloat(*text) : fallback;
}

std::string FreeValues::GetValueText(std::string_view key, std::string_view fallback) const
{
    const std::string* text = Find(key);
    return text ? *text : std::string(fallback);
}

bool FreeValues::GetValueBool(std::string_view key, bool fallback) const
{
    const std::string* text = Find(key);
    return text ? Utility::ToBool(*text) : fallback;
}

void FreeValues::ReadValues(XmlElement element, std::initializer_list<std::string_view> leftOut)
{
    for (const XmlElement child : element.children())
    {
        // Left-out children are skipped before the check for duplicates, so they may occur more
        // than once.
        if (Utility::Contains(leftOut, child.name()))
            continue;
        // This also catches a key that an earlier `ReadValues` or `SetValue` put there.
        if (HasValue(child.name()))
            child.Fail(Format("\"{0}\" is given twice", child.name()));
        values.push_back({std::string(child.name()), child.text()});
    }
}

void FreeValues::SetValue(const FreeValue& value)
{
    const auto existing = std::ranges::find(values, value.key, &FreeValue::key);
    if (existing == values.end())
        values.push_back(value);
    else
        *existing = value;
}

// The pointer leads into `values`, so it must not be kept across a change to the list.
const std::string* FreeValues::Find(std::string_view key) const
{
    const auto found = std::ranges::find(values, key, &FreeValue::key);
    return found == values.end() ? nullptr : &found->value;
}

} // namespace ox
