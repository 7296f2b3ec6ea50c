#pragma once

#include "foundations/data/IResourceValue.h"

#include <initializer_list>
#include <vector>

namespace ox
{

class XmlElement;

/// A key with its text, as in <Drain>10</Drain>.
struct FreeValue
{
    std::string key;
    std::string value;

    bool operator==(const FreeValue&) const = default;
};

/// The part of a record that keeps child elements of any name as tuning values.
class FreeValues : public IResourceValue
{
public:
    /// In file order, each key once.
    std::vector<FreeValue> values;

    int GetValueInt(std::string_view key, int fallback = -1) const final;
    float GetValueFloat(std::string_view key, float fallback = -1) const final;
    std::string GetValueText(std::string_view key, std::string_view fallback = {}) const final;
    bool GetValueBool(std::string_view key, bool fallback = false) const final;
    bool HasValue(std::string_view key) const final { return Find(key) != nullptr; }

    /// Adds the element's children but those named. A key that is already there is a data error.
    void ReadValues(XmlElement element, std::initializer_list<std::string_view> leftOut = {});
    /// Adds a value, or replaces the one with its key.
    void SetValue(const FreeValue& value);

private:
    const std::string* Find(std::string_view key) const;
};

} // namespace ox
