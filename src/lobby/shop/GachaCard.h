#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

namespace ox
{

class ResourceUnit;
class UnitCard;
struct ShopItemData;

/// A draw of a box, as a large card. It has only the views that its kind of draw needs.
class GachaCard : public Component
{
public:
    Ref<Text> valueText;
    Ref<UnitCard> unitCard;
    /// The heap of gold.
    Ref<Image> image;

    /// The draw has been granted already.
    void Set(const ShopItemData& data);
    /// Sends the gauge on to the hero's experience.
    void Skip() { _cardExpProgress(); }
    /// Its entrance belongs to an animator, so it has none of its own to cut short.
    bool CanSkip() const { return false; }

    void Bind(Binder& bind) override;

protected:
    void OnEnable() override;

private:
    void SetUnitExp(const ResourceUnit& unit, int exp);

    Callback<> _cardExpProgress;
};

} // namespace ox
