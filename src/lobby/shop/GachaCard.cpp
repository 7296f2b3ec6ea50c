/*
 * Shows one draw from a box as a large card: a hero, a heap of gold or experience for a hero. The
 * draw is already in the player's data, so for experience `SetUnitExp` winds the gauge back to
 * where it stood and keeps the step forward in `_cardExpProgress`. `OnEnable` runs that step after
 * a delay, and `Skip` runs it at once.
 */
#include "lobby/shop/GachaCard.h"

#include "account/player/GameManager.h"
#include "engine/animation/Tween.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/data/ResourceUnit.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/Gauge.h"
#include "lobby/cards/CardParts.h"
#include "lobby/cards/UnitCard.h"

#include <algorithm>

namespace ox
{
namespace
{

/// The gauge waits until the card has turned over.
constexpr float TurnSeconds = 0.4f;

/// The player's card of a hero, or else a fresh one.
std::shared_ptr<CardData> CardOf(const ResourceUnit& unit)
{
    const auto card = GameManager::Get().GetCard(unit.id);
    return card ? card : std::make_shared<CardData>(unit.id, 1, 0);
}

} // namespace

void GachaCard::Set(const ShopItemData& data)
{
    // The amount is optional, but the view that the draw's type needs is used unchecked below:
    // `unitCard` for heroes and experience, `image` for gold. Any other type shows only the
    // amount.
    if (valueText)
        valueText->text = Format("+{0}", data.value);

    using enum ResourceShopItem::Type;
    if (data.type == UnitExp)
        SetUnitExp(*data.resUnit, data.value);
    else if (data.type == Unit)
        unitCard->Set(CardOf(*data.resUnit), {}, true, false);
    else if (data.type == Gold)
        image->sprite = ResourceShopItem::GetGoldImage(data.value);
}

void GachaCard::SetUnitExp(const ResourceUnit& unit, int exp)
{
    const auto card = CardOf(unit);
    unitCard->Set(card, {}, true, false);

    Gauge& gauge = *unitCard->expGauge;
    // Taken off before the gauge is set back below, or an earlier draw's callback would answer to
    // that change.
    gauge.SetValueCallback({});
    // Cleared before the early return, so that a hero at the highest level does not inherit the
    // step of an earlier draw.
    _cardExpProgress = nullptr;
    if (CardParts::IsMaxLevel(*card))
        return;

    const auto showReadiness = [this](int shown) {
        // Follows the value shown and not the card's, so the card looks ready only when the moving
        // gauge reaches its maximum.
        unitCard->gaugeCond->SetValue(shown >= unitCard->expGauge->maxValue() ? CardParts::Ready
                                                                              : CardParts::Collecting);
    };
    // A card that now has 52 experience after a draw of 5 starts at 47; with a maximum of 50 it
    // turns ready on the way. One with 3 after a draw of 5 starts at 0 and not at -2.
    gauge.SetValue(std::max(0, card->exp - exp), true);
    gauge.SetValueCallback({this, showReadiness});
    // Holds the card by shared pointer, which keeps a fresh card from `CardOf` alive until the
    // step runs.
    _cardExpProgress = {gauge, [&gauge, card] { gauge.SetValue(card->exp); }};
}

void GachaCard::OnEnable()
{
    // The callback is looked up when the delay ends, so it is the latest `Set` that counts.
    Tween::Delay(this, TurnSeconds, [this] { _cardExpProgress(); });
}

void GachaCard::Bind(Binder& bind)
{
    bind.Optional("valueText", valueText);
    bind.Optional("unitCard", unitCard);
    bind.Optional("image", image);
}

} // namespace ox
