#include "services/Rewards.h"

#include "engine/core/Format.h"
#include "foundations/common/SimpleAssetDB.h"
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
    if (kind == "Key")
        return SimpleAssetDB::GetSprite(Format("ShopItem_{0}_Key", boxId));
    if (kind == "UnitExp")
        return SimpleAssetDB::GetSprite("ShopItem_110");
    return {};
}

void SetSpawnPos(Vec3 position)
{
    TopPanel::Instance->SetSpawnPos(position);
    BottomPanel::Instance->shopBoxKeyEffect->SetSpawnPos(position);
}

} // namespace ox::Rewards
