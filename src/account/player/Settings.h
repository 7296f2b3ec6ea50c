#pragma once

#include "engine/core/JsonFields.h"

#include <string>

namespace ox
{

/// The player's choices for this device.
struct Settings
{
    /// The shares of the effect volume that the units' attacks and skills get.
    static constexpr float FX_UNIT_ATK_RATIO = 0.5f;
    static constexpr float FX_UNIT_SKILL_RATIO = 0.7f;

    /// From 0 to 1.
    float bgmVolume = 1;
    float fxVolume = 1;
    /// The name of a `Localizer::Locale`.
    std::string locale = "KR";
    OX_JSON_FIELDS(bgmVolume, fxVolume, locale)

    /// Sets the volumes of the four audio categories.
    void ApplyVolumes() const;
};

} // namespace ox
