/*
 * Registers component types by name for the scene loader, two engine ones directly and the rest
 * through one function per layer. This has to happen before the first scene loads, which is why
 * PrepareGame calls it.
 */
#include "app/GameComponents.h"

#include "account/AccountComponents.h"

#include "battle/BattleComponents.h"
#include "engine/platform/AdvertPlaceholder.h"
#include "engine/platform/DevConsole.h"
#include "engine/scene/Components.h"
#include "foundations/FoundationsComponents.h"
#include "lobby/LobbyComponents.h"
#include "services/ServicesComponents.h"

namespace ox
{
void RegisterGameComponents()
{
    Components::Register<AdvertPlaceholder>("AdvertPlaceholder");
    Components::Register<DevConsole>("DevConsole");

    RegisterFoundationsComponents();
    RegisterAccountComponents();
    RegisterBattleComponents();
    RegisterLobbyComponents();
    RegisterServicesComponents();
}
} // namespace ox
