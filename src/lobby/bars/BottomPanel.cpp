/*
 * Works out which tabs have something waiting and switches their badges to match. `Awake` ties one
 * full redraw to changes in gold, cash, cards and gacha, so such a change recomputes every badge
 * from the player's present data instead of patching one. The redraw also reads the lobby's
 * scroller and the shop panel through their static instances, so both must be set before it first
 * runs.
 */
#include "lobby/bars/BottomPanel.h"

#include "account/player/GameManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/SimpleAssetDB.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/buildings/BuildingPanel.h"
#include "lobby/shop/SeenOffers.h"
#include "lobby/shop/ShopPanel.h"

#include <algorithm>

namespace ox
{

namespace
{

constexpr int HighestDigit = 9;

template <class T>
void ShowAll(const std::vector<Ref<T>>& badges, bool shown)
{
    for (const auto& badge : badges)
        badge->SetActive(shown);
}

// The picture's name is built from the number: 7 gives "BottomNumber_7", while 10 and above share
// "BottomNumber_9+".
void ShowNumber(const std::vector<Ref<Image>>& images, std::int64_t number)
{
    for (const auto& image : images)
    {
        image->sprite =
            SimpleAssetDB::GetSprite(number > HighestDigit ? "BottomNumber_9+" : Format("BottomNumber_{0}", number));
        image->SetNativeSize();
    }
}

} // namespace

void BottomPanel::Awake()
{
    Instance = this;
    using enum GameManager::CallbackType;
    for (const auto change : {Gold, Cash, CardExp, CardLevelUp, Gacha})
        GameManager::Get().Subscribe(change, this, [this] { Reload(); });
}

void BottomPanel::Reload()
{
    const bool isInShop = Scene_Lobby::Instance->screenScroller->currentScreen() == LobbyScreen::Shop;
    ReloadBoxBadge();
    // New offers are not announced while the shop is the current screen.
    ShowAll(shopNewBadge, !isInShop && SeenOffers::AreOutdated());
    ReloadHeroBadge();
    ShowAll(altarUpgradableBadge, BuildingPanel::CanBuyPoint());
}

void BottomPanel::ReloadBoxBadge()
{
    const ShopResponseModel& shop = GameManager::Get().currentShop;
    const bool isFree = ShopPanel::Instance->IsGachaFree(1) || ShopPanel::Instance->IsGachaFree(2);
    // The first count is widened to 64 bits, so the whole sum is taken in 64 bits and cannot
    // overflow an int.
    const std::int64_t keys = std::int64_t{shop.box1Key} + shop.box2Key + shop.box3Key;

    // A free box takes precedence over keys. With three keys and nothing free the count reads 3;
    // once a box is free the badge stays, but the count is hidden.
    ShowAll(shopFreeBadge, isFree || keys > 0);
    for (const auto& badge : shopFreeBadge)
        badge->SetValue(isFree);
    ShowAll(shopFreeBadgeCount, !isFree);
    ShowNumber(shopFreeBadgeCount, keys);
}

void BottomPanel::ReloadHeroBadge()
{
    const GameManager& game = GameManager::Get();
    const auto canLevelUp = [&](const auto& card) { return game.CanCardLevelUp(card->unitId); };
    const auto heroes = std::ranges::count_if(game.data.cards, canLevelUp);
    ShowAll(heroUpgradableBadge, heroes > 0);
    ShowNumber(heroUpgradableCount, heroes);
}

void BottomPanel::Bind(Binder& bind)
{
    bind.Field("shopFreeBadge", shopFreeBadge);
    bind.Field("shopFreeBadgeCount", shopFreeBadgeCount);
    bind.Field("shopNewBadge", shopNewBadge);
    bind.Field("shopBoxKeyEffect", shopBoxKeyEffect);
    bind.Field("heroUpgradableBadge", heroUpgradableBadge);
    bind.Field("heroUpgradableCount", heroUpgradableCount);
    bind.Field("altarUpgradableBadge", altarUpgradableBadge);
}

} // namespace ox
