#pragma once

#include "engine/graphics/Text.h"
#include "foundations/ui/displays/ImageTextPair.h"

#include <optional>

namespace ox
{

/// A price tag: a currency's icon with an amount, or a plain text. The template "Price" lays it out.
class Price : public Component
{
public:
    Ref<ImageTextPair> pricePair;
    Ref<Text> purePriceText;

    /// Shows the first price that applies: none, gold, cash. One that the player cannot pay is red.
    void SetPrice(int price, int cashPrice, bool isFree);
    /// A price in the keys of a box.
    void SetKey(int itemId, int count);
    /// Scales the icon until the next `SetPrice`.
    void SetPricePairScale(float scale);
    /// Shows the plain text in place of the icon and the amount.
    void TogglePurePrice(bool plain);

    void Bind(Binder& bind) override;

private:
    /// The icon's scale before it was first changed.
    std::optional<Vec2> _originScale;
};

} // namespace ox
