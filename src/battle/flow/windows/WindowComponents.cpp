/*
 * Ties each component class of the battle's windows to the string under which the engine registers
 * it.
 */
#include "battle/flow/windows/WindowComponents.h"

#include "battle/flow/windows/AdBonusPanel.h"
#include "battle/flow/windows/DevilPanel.h"
#include "battle/flow/windows/GameOverPanel.h"
#include "battle/flow/windows/MerchantItem.h"
#include "battle/flow/windows/MerchantPanel.h"
#include "battle/flow/windows/PausePanel.h"
#include "battle/flow/windows/RandomItemPanel.h"
#include "battle/flow/windows/RevivePanel.h"
#include "battle/flow/windows/SelectItemPanel.h"
#include "engine/scene/Components.h"

namespace ox
{

// Has to run before a scene that uses these names is loaded. The strings are separate from the
// class names, so a renamed class can keep its string.
void RegisterWindowComponents()
{
    Components::Register<AdBonusPanel>("AdBonusPanel");
    Components::Register<DevilPanel>("DevilPanel");
    Components::Register<GameOverPanel>("GameOverPanel");
    Components::Register<MerchantItem>("MerchantItem");
    Components::Register<MerchantPanel>("MerchantPanel");
    Components::Register<PausePanel>("PausePanel");
    Components::Register<RandomItemPanel>("RandomItemPanel");
    Components::Register<RevivePanel>("RevivePanel");
    // A row of `SelectItemPanel`, not a window, but a component in its own right and so registered
    // by itself.
    Components::Register<SelectItem>("SelectItem");
    Components::Register<SelectItemPanel>("SelectItemPanel");
}

} // namespace ox
