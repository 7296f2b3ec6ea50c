/*
 * Enters ten component classes of the battle units in the engine's component registry, each under
 * a text name.
 */
#include "battle/units/UnitComponents.h"

#include "battle/units/GameUnit.h"
#include "battle/units/buffs/BuffIcon.h"
#include "battle/units/buffs/BuffPanel.h"
#include "battle/units/hits/Arrow.h"
#include "battle/units/hits/ArrowFactory.h"
#include "battle/units/hits/Damage.h"
#include "battle/units/hits/DamageShooter.h"
#include "battle/units/spare/AmmoGauge.h"
#include "battle/units/spare/ReloadGaugeGroup.h"
#include "battle/units/spare/SkillUnit.h"
#include "engine/scene/Components.h"

namespace ox
{

void RegisterUnitComponents()
{
    // The name is a string of its own, so renaming a class leaves it as it is, while changing the
    // string cuts off the files that still hold the old one.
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
