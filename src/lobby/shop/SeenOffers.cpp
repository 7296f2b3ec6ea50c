/*
 * Stores the shop record as JSON under one preference key and compares the present daily offers
 * with it.
 */
#include "lobby/shop/SeenOffers.h"

#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/JsonRecord.h"

#include <algorithm>

namespace ox::SeenOffers
{

void Remember()
{
    ZorvPrefs::SetString(PrefKey::ShopData, ToJson(GameManager::Get().currentShop));
}

bool AreOutdated()
{
    const auto seen = FromJson<ShopResponseModel>(ZorvPrefs::GetString(PrefKey::ShopData));
    if (!seen)
    {
        // An unreadable record is dropped and counts as no visit.
        ZorvPrefs::DeleteKey(PrefKey::ShopData);
        return false;
    }

    // Slots with item 0 are skipped. Order does not matter: an offer that moves from slot 0 to
    // slot 2 still counts as seen.
    return std::ranges::any_of(GameManager::Get().currentShop.dailyItems, [&](const ShopItemModel& offer) {
        const auto isSame = [&](const ShopItemModel& other) { return offer.CheckEqual(other); };
        return offer.itemId != 0 && std::ranges::none_of(seen->dailyItems, isSame);
    });
}

} // namespace ox::SeenOffers
