#include "battle/units/UnitComponents.h"

#include "battle/units/Arrow.h"
#include "battle/units/ArrowFactory.h"
#include "battle/units/BuffIcon.h"
#include "battle/units/BuffPanel.h"
#include "battle/units/Damage.h"
#include "battle/units/DamageShooter.h"
#include "battle/units/GameUnit.h"
#include "battle/units/spare/AmmoGauge.h"
#include "battle/units/spare/ReloadGaugeGroup.h"
#include "battle/units/spare/SkillUnit.h"
#include "engine/scene/Components.h"

namespace ox
{

void RegisterUnitComponents()
{
    Components::Register<Arrow>("Arrow");
    Components::Register<ArrowFactory>("ArrowFactory");
    Components::Register<BuffIcon>("BuffIcon");
    Components::Register<BuffPanel>("BuffPanel");
    Components::Register<Damage>("Damage");
    Components::Register<DamageShooter>("DamageShooter");
    Components::Register<GameUnit>("GameUnit");
    Components::Register<AmmoGauge>("AmmoGauge");
    Components::Register<ReloadGaugeGroup>("ReloadGaugeGroup");
    Components::Register<SkillUnit>("SkillUnit");
}

} // namespace ox
