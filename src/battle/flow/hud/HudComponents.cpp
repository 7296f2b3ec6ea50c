#include "battle/flow/hud/HudComponents.h"

#include "battle/flow/hud/BasePanel.h"
#include "battle/flow/hud/DealMeterItem.h"
#include "battle/flow/hud/DealMeterPanel.h"
#include "battle/flow/hud/DevDeckPanel.h"
#include "battle/flow/hud/DevMenu.h"
#include "battle/flow/hud/DevOptionPanel.h"
#include "battle/flow/hud/InputPopup.h"
#include "battle/flow/hud/ItemInfoOptionBox.h"
#include "battle/flow/hud/ItemInfoPanel.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/hud/SkillInfoPanel.h"
#include "battle/flow/hud/UnitInfoPanel.h"
#include "engine/scene/Components.h"

namespace ox
{

void RegisterHudComponents()
{
    using Components::Register;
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
