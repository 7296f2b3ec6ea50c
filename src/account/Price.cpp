/*
 * Fills a price tag in one of two ways, with a shop price or a count of keys, on the same icon and
 * label. Since both share the icon, the shrinking done for keys is remembered and undone when a
 * shop price is shown next.
 */
#include "account/Price.h"

#include "account/player/GameManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/ui/PriceLabel.h"

namespace ox
{
namespace
{

/// Keys are drawn twice as large as coins.
constexpr float KeyScale = 0.5f;

} // namespace

void Price::SetPrice(int price, int cashPrice, bool isFree)
{
    if (_originScale)
        pricePair->image->node().localScale = *_originScale;

    // Gold wins when both amounts are given: with 300 and 50, the tag shows 300 gold.
    if (price > 0)
        pricePair->Set(SimpleAssetDB::GetSprite("Gold_Icon"), ToString(price), true);
    else if (cashPrice > 0)
        pricePair->Set(SimpleAssetDB::GetSprite("Cash_Icon"), ToString(cashPrice), true);

    if (isFree)
        purePriceText->text = L("Free");
    TogglePurePrice(isFree);
    ColorPrice(*pricePair->text, GameManager::Get().CanBuy(price, cashPrice, isFree));
}

void Price::SetKey(int itemId, int count)
{
    SetPricePairScale(KeyScale);
    pricePair->Set(ResourceShopItem::GetKeyImage(itemId), Format("x{0}", count), true);
    ColorPrice(*pricePair->text, true);
    TogglePurePrice(false);
}

void Price::SetPricePairScale(float scale)
{
    Vec2& iconScale = pricePair->image->node().localScale;
    // Only the first call stores the scale. A later one would store an already changed value, and
    // `SetPrice` would then restore 0.5 instead of the original.
    if (!_originScale)
        _originScale = iconScale;
    iconScale = Vec2(scale);
}

void Price::TogglePurePrice(bool plain)
{
    pricePair->SetActive(!plain);
    purePriceText->SetActive(plain);
}

void Price::Bind(Binder& bind)
{
    bind.Field("pricePair", pricePair);
    bind.Field("purePriceText", purePriceText);
}

} // namespace ox
