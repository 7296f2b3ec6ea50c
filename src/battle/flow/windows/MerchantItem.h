#pragma once

#include "battle/board/items/Item.h"
#include "engine/scene/Component.h"

namespace ox
{

class Button;
class CanvasGroup;
class ImageTextPair;
class ItemInfoPanel;

/// One row of the merchant's offer.
class MerchantItem : public Component
{
public:
    /// The price of a row that is paid for by watching an advert.
    static constexpr int AdPrice = -1;

    Ref<CanvasGroup> canvasGroup;
    Ref<ItemInfoPanel> itemInfoPanel;
    Ref<Button> buyButton;
    Ref<Node> adButton;
    Ref<ImageTextPair> pricePair;
    Ref<Node> soldOut;
    Ref<Node> soldOutText;

    ItemPtr item;
    const ResourceItem* resItem = nullptr;
    int count = 0;
    int price = 0;

    bool isSoldOut() const { return _soldOut; }
    bool isOnSale() const { return resItem && !_soldOut; }
    bool isAd() const { return price < 0; }

    /// Without a record the row is hidden.
    void Set(const ResourceItem* record, int copies, int cost);
    void SoldOut(bool v);
    /// The price turns red when the run cannot pay it.
    void ReloadPrice();

    void Bind(Binder& bind) override;

private:
    bool _soldOut = false;
};

} // namespace ox
