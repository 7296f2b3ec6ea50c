/*
 * Reads shop items from their XML elements and finds pictures for amounts of gold or cash and for
 * box keys. The amount lookups share one search through the loaded table, while the key picture
 * comes directly from the sprite database.
 */
#include "foundations/data/ResourceShopItem.h"

#include "engine/core/Format.h"
#include "foundations/common/Collections.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/data/XmlFields.h"

namespace ox
{

using namespace Utility;

namespace
{

// `amount` is a pointer to member that selects the field to compare, so gold and cash share this
// search.
Picture IconOfPackAbove(int value, ResourceShopItem::Type type, int ResourceShopItem::*amount)
{
    // The comparison is strict and file order decides: with packs of 100 and 500, a value of 100
    // gets the icon of the 500 pack. Packs must be listed by rising amount for the nearest one to
    // be found.
    const ResourceShopItem* pack = First(ResourceShopItem::GetAll(
        [&](const ResourceShopItem& item) { return item.type == type && item.*amount > value; }));
    return pack ? pack->iconSprite() : Picture();
}

} // namespace

Picture ResourceShopItem::GetKeyImage(int boxId)
{
    // Box 3 gives "ShopItem_3_Key"; no shop record is needed.
    return SimpleAssetDB::GetSprite(Format("ShopItem_{0}_Key", boxId));
}

Picture ResourceShopItem::GetCashImage(int value)
{
    return IconOfPackAbove(value, Type::Cash, &ResourceShopItem::cash);
}

Picture ResourceShopItem::GetGoldImage(int value)
{
    return IconOfPackAbove(value, Type::Gold, &ResourceShopItem::gold);
}

void ResourceShopItem::Init(XmlElement element)
{
    ResourceBase::Init(element);
    nameKey = ChildOrNumbered(element, "Name", "ShopItemName_");
    type = GetChildEnum(element, "Type", Type::UnitExp);
    spriteName = ChildOrNumbered(element, "Sprite", "ShopItem_");
    price = GetChildInt(element, "Price", 0);
    cashPrice = GetChildInt(element, "CashPrice", 0);
    gold = GetChildInt(element, "Gold", 0);
    cash = GetChildInt(element, "Cash", 0);
    heart = GetChildInt(element, "Heart", 0);
    ReadValues(element);
}

} // namespace ox
