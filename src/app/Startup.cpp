/*
 * Runs the setup that must come after the engine exists and before the first scene loads: log
 * switch, components, settings, then texts.
 */
#include "app/Startup.h"

#include "account/player/GameManager.h"
#include "app/GameComponents.h"
#include "engine/core/Log.h"
#include "foundations/common/Constants.h"
#include "foundations/common/text/Localizer.h"

namespace ox
{

void PrepareGame()
{
    Log::SetEnabled(Constants::DEVELOPMENT_MODE());
    RegisterGameComponents();
    GameManager::Get().LoadSetting();
    Localizer::Instance().Initialize();
}

} // namespace ox
