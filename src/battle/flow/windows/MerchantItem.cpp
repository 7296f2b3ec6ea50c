/*
 * Shows one ware of the merchant and switches its row between on sale and sold out. Set stores the
 * record, the copies and the price, and the rest follows from them: a negative price swaps the buy
 * button for the advert button, and no record hides the row.
 */
#include "battle/flow/windows/MerchantItem.h"

#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/tooltips/ItemInfoPanel.h"
#include "engine/core/Format.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/PriceLabel.h"
#include "foundations/ui/displays/ImageTextPair.h"

namespace ox
{

void MerchantItem::Set(const ResourceItem* record, int copies, int cost)
{
    resItem = record;
    count = copies;
    price = cost;
    item = record ? std::make_shared<Item>(record->id, true) : nullptr;
    SetActive(record != nullptr);
    // Runs for an empty row too, so a row that is used again does not keep the sold mark of its
    // last ware.
    SoldOut(false);
    if (!record)
        return;

    itemInfoPanel->Show(item);
    if (count > 1)
        itemInfoPanel->nameText->text += Format(" X {0}", count);
    buyButton->SetActive(!isAd());
    adButton->SetActive(isAd());
    pricePair->SetText(ToString(price));
    ReloadPrice();
}

void MerchantItem::SoldOut(bool v)
{
    _soldOut = v;
    soldOut->SetActive(v);
    soldOutText->SetActive(v);
    pricePair->SetActive(!v);
    if (v)
        soldOut->SetAsLastSibling();
}

void MerchantItem::ReloadPrice()
{
    // SoldOut hides the price, so a sold row needs no colour.
    if (!_soldOut)
        ColorPrice(*pricePair->text, Scene_Game::Instance->HasGold(price));
}

void MerchantItem::Bind(Binder& bind)
{
    bind.Field("canvasGroup", canvasGroup);
    bind.Field("itemInfoPanel", itemInfoPanel);
    bind.Field("buyButton", buyButton);
    bind.Field("adButton", adButton);
    bind.Field("pricePair", pricePair);
    bind.Field("soldOut", soldOut);
    bind.Field("soldOutText", soldOutText);
}

} // namespace ox
