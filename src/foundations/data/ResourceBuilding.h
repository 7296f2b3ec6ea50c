#pragma once

#include "foundations/data/ResourceBase.h"

namespace ox
{

/// A building of the lobby: bonuses for every run, which grow with its level.
class ResourceBuilding : public ResourceBase<ResourceBuilding>
{
public:
    static constexpr std::string_view FileName = "Buildings";
    static constexpr std::string_view Tag = "Building";
    static constexpr int MaxLevel = 15;

    struct EffectValue
    {
        /// The building level from which the value holds.
        int level = -1;
        float value = 0;
    };

    struct Effect
    {
        std::string key;
        std::string descKey;
        /// By rising level.
        std::vector<EffectValue> values;

        /// Below its first level it is 0, or with `preview` what that level will give.
        float GetValue(int level, bool preview = false) const;
        /// With its placeholders still in it.
        std::string desc() const;
        std::string GetDesc(int level, bool longVersion = false) const;
    };

    std::vector<Effect> effects;

    bool HasEffect(std::string_view key) const { return FindEffect(key) != nullptr; }
    /// 0 when the building has no such effect.
    float GetEffectValue(std::string_view key, int level) const;

    void Init(XmlElement element) override;

private:
    const Effect* FindEffect(std::string_view key) const;
};

} // namespace ox
