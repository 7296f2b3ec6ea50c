#include "app/Startup.h"

#include "account/player/GameManager.h"
#include "app/GameComponents.h"
#include "foundations/common/Localizer.h"

namespace ox
{

void PrepareGame()
{
    RegisterGameComponents();
    GameManager::Get().LoadSetting();
    Localizer::Instance().Initialize();
}

} // namespace ox
