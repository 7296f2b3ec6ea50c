/*
 * Registers the component types of the battle's head-up display, each under a string equal to its
 * class name. Files refer to a component by that string, not by the C++ type.
 */
#include "battle/flow/hud/HudComponents.h"

#include "battle/flow/hud/BasePanel.h"
#include "battle/flow/hud/DealMeterItem.h"
#include "battle/flow/hud/DealMeterPanel.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/hud/development/DevDeckPanel.h"
#include "battle/flow/hud/development/DevMenu.h"
#include "battle/flow/hud/development/DevOptionPanel.h"
#include "battle/flow/hud/development/InputPopup.h"
#include "battle/flow/hud/tooltips/ItemInfoOptionBox.h"
#include "battle/flow/hud/tooltips/ItemInfoPanel.h"
#include "battle/flow/hud/tooltips/SkillInfoPanel.h"
#include "battle/flow/hud/tooltips/UnitInfoPanel.h"
#include "engine/scene/Components.h"

namespace ox
{

void RegisterHudComponents()
{
    using Components::Register;
    // The compiler does not tie the string to the type. Renaming a class leaves the string as it
    // was, and changing the string breaks the files that use it. A new panel needs its own entry
    // here before files can name it.
    Register<BasePanel>("BasePanel");
    Register<DealMeterItem>("DealMeterItem");
    Register<DealMeterPanel>("DealMeterPanel");
    Register<DevDeckPanel>("DevDeckPanel");
    Register<DevMenu>("DevMenu");
    Register<DevOptionPanel>("DevOptionPanel");
    Register<InputPopup>("InputPopup");
    Register<ItemInfoOptionBox>("ItemInfoOptionBox");
    Register<ItemInfoPanel>("ItemInfoPanel");
    Register<MainUI>("MainUI");
    Register<SkillInfoPanel>("SkillInfoPanel");
    Register<UnitInfoPanel>("UnitInfoPanel");
}

} // namespace ox
