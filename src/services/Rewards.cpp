/*
 * Maps reward kinds to pictures and tells both lobby bars where flying rewards start.
 */
#include "services/Rewards.h"

#include "foundations/common/SimpleAssetDB.h"
#include "foundations/data/ResourceShopItem.h"
#include "lobby/bars/BottomPanel.h"
#include "lobby/bars/TopPanel.h"

namespace ox::Rewards
{

Picture SpriteOf(std::string_view kind, int boxId)
{
    if (kind == "Gold")
        return SimpleAssetDB::GetSprite("Gold_Icon");
    if (kind == "Cash" || kind == "PaidCash")
        return SimpleAssetDB::GetSprite("Cash_Icon");
    if (kind == "Heart")
        return SimpleAssetDB::GetSprite("Meat_Icon");
    // Only this kind uses `boxId`; the others ignore it.
    if (kind == "Key")
        return ResourceShopItem::GetKeyImage(boxId);
    if (kind == "UnitExp")
        return SimpleAssetDB::GetSprite("ShopItem_110");
    return {};
}

void SetSpawnPos(Vec3 position)
{
    // Both panels must exist by now, since they are reached through their `Instance`.
    TopPanel::Instance->SetSpawnPos(position);
    BottomPanel::Instance->shopBoxKeyEffect->SetSpawnPos(position);
}

} // namespace ox::Rewards
