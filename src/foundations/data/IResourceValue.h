#pragma once

#include <string>
#include <string_view>

namespace ox
{

/// Tuning values by key. An absent key gives the fallback; a value that does not parse gives 0 or false.
class IResourceValue
{
public:
    virtual int GetValueInt(std::string_view key, int fallback = -1) const = 0;
    virtual float GetValueFloat(std::string_view key, float fallback = -1) const = 0;
    virtual std::string GetValueText(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual bool GetValueBool(std::string_view key, bool fallback = false) const = 0;
    virtual bool HasValue(std::string_view key) const = 0;

protected:
    ~IResourceValue() = default;
};

} // namespace ox
