#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace ox
{

class GameUnit;
class Image;
class Text;

/// One unit's row of the damage meter.
class DealMeterItem : public Component, public IPressHandler
{
public:
    Ref<Text> nameText;
    Ref<Text> damageText;
    Ref<Image> unitImage;
    Ref<Image> levelIcon;
    /// The bar's parts: attacks, skills and items.
    Ref<Image> gauge;
    Ref<Image> gaugeSkill;
    Ref<Image> gaugeItem;
    /// Null once the unit has left the run.
    Ref<GameUnit> target;

    void Set(GameUnit& unit);
    /// Reads the unit's sums. The row keeps them when the unit is restored or gone.
    void Sample();
    /// The damage dealt, or else that taken.
    int GetValue(bool damageSum) const;
    /// `max` is the value that fills the bar.
    void UpdateDamage(float max, bool damageSum);
    void SetDamageGauge(int damage, int skillDamage, int itemDamage, float max);

    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Binder& bind) override;

private:
    struct Sums
    {
        int attacks = 0;
        int skills = 0;
        int items = 0;
        int taken = 0;
    };

    Sums _sums;
};

} // namespace ox
