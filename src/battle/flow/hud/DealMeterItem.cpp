/*
 * Fills one meter row from a unit and draws its sums as a bar. `Set` ties the row to a unit and
 * zeroes the stored sums, `Sample` copies the unit's running totals into them, and `UpdateDamage`
 * draws from the stored copy alone. That split lets a row go on showing its last numbers once
 * `target` is null.
 */
#include "battle/flow/hud/DealMeterItem.h"

#include "battle/flow/hud/UnitPictures.h"
#include "battle/units/GameUnit.h"
#include "engine/core/Format.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "foundations/common/DevLog.h"
#include "foundations/common/SimpleAssetDB.h"

#include <algorithm>

namespace ox
{

namespace
{

/// Of the leader's bar.
constexpr Vec2 BarSize{126, 8};
/// After the attacks' part.
constexpr float BarGap = 2;

/// Returns the part's right end.
float LayPart(Image& part, float left, int value, float max)
{
    // Only x is written, so the part keeps the height at which it was placed. The cast keeps the
    // division out of integers, where any value below `max` would give 0.
    part.node().anchoredPosition.x = left;
    part.node().sizeDelta = {static_cast<float>(value) / max * BarSize.x, BarSize.y};
    return left + part.node().sizeDelta.x;
}

} // namespace

void DealMeterItem::Set(GameUnit& unit)
{
    target = unit.ThisLife();
    // A row can be set again for the same unit, so the sums of the earlier run are cleared here.
    _sums = {};
    nameText->text = unit.resUnit->name();
    damageText->text = "0";
    ShowPortrait(*unitImage, *unit.resUnit);
    // Levels above the cap share the picture of the highest one.
    levelIcon->sprite = SimpleAssetDB::GetSprite(Format("Level_Star_{0}", std::min(unit.level(), GameUnit::MAX_LEVEL)));
    levelIcon->SetNativeSize();
}

void DealMeterItem::Sample()
{
    if (target)
        _sums = {target->damageSum, target->skillDamageSum, target->itemDamageSum, target->damagedSum};
}

int DealMeterItem::GetValue(bool damageSum) const
{
    return damageSum ? _sums.attacks + _sums.skills + _sums.items : _sums.taken;
}

// `max` must be above 0, since the widths are divided by it. In the taken mode the skill and item
// parts are hidden and `gauge` alone carries the value.
void DealMeterItem::UpdateDamage(float max, bool damageSum)
{
    damageText->text = ToString(GetValue(damageSum));
    gaugeSkill->SetActive(damageSum);
    gaugeItem->SetActive(damageSum);
    if (damageSum)
        SetDamageGauge(_sums.attacks, _sums.skills, _sums.items, max);
    else
        LayPart(*gauge, 0, _sums.taken, max);
}

void DealMeterItem::SetDamageGauge(int damage, int skillDamage, int itemDamage, float max)
{
    // With 100, 50 and 20 against a `max` of 200, attacks span 0 to 63, skills 65 to 96.5, and
    // items start at 98.5.
    const float attacksEnd = LayPart(*gauge, 0, damage, max);
    const float skillsEnd = LayPart(*gaugeSkill, attacksEnd + BarGap, skillDamage, max);
    LayPart(*gaugeItem, skillsEnd, itemDamage, max);
}

void DealMeterItem::OnPointerClick(const PointerEvent&)
{
    if (target)
        Utility::Log(Format("{0} 의 딜량 => 일반공격 {1} | 스킬공격 {2} | 아이템 {3}", target->node().name,
                            _sums.attacks, _sums.skills, _sums.items));
}

void DealMeterItem::Bind(Binder& bind)
{
    bind.Field("nameText", nameText);
    bind.Field("damageText", damageText);
    bind.Field("unitImage", unitImage);
    bind.Field("levelIcon", levelIcon);
    bind.Field("gauge", gauge);
    bind.Field("gaugeSkill", gaugeSkill);
    bind.Field("gaugeItem", gaugeItem);
}

} // namespace ox
