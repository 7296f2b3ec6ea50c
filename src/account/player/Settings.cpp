/*
 * Passes the chosen volumes to the audio engine; an `fxVolume` of 0.8 gives attacks 0.4 and skills
 * 0.56.
 */
#include "account/player/Settings.h"

#include "engine/audio/Audio.h"

namespace ox
{

void Settings::ApplyVolumes() const
{
    Audio::SetCategoryVolume("BGM", bgmVolume);
    Audio::SetCategoryVolume("FX", fxVolume);
    Audio::SetCategoryVolume("FX_ATK", fxVolume * FX_UNIT_ATK_RATIO);
    Audio::SetCategoryVolume("FX_SKILL", fxVolume * FX_UNIT_SKILL_RATIO);
}

} // namespace ox
