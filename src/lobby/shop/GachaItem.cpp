/*
 * Adds keys, free draws and a stack of pips to a shop entry that sells a box. The setters keep
 * what they are told, and from it come the price tag and the purchase request. A free box takes
 * precedence over keys, and keys over the ordinary price.
 */
#include "lobby/shop/GachaItem.h"

#include "engine/scene/Binder.h"

namespace ox
{
namespace
{

constexpr int FreeTiers = DailyItemCount - Rules::DailyOfferCount;

} // namespace

// The free boxes follow the offers in the daily list. With 6 offers among 8 daily items, tiers 1
// and 2 would have slots 6 and 7, and tier 3 none.
std::optional<int> GachaItem::FreeSlotOf(int tier)
{
    if (tier < 1 || tier > FreeTiers)
        return std::nullopt;
    return Rules::DailyOfferCount + tier - 1;
}

void GachaItem::SetKey(int count)
{
    _keyCount = count;
    ReloadPrice();
}

void GachaItem::SetStack(int stack)
{
    // A stack out of range, or one that comes before the shop item is known, leaves the display as
    // it was.
    if (stack < 0 || stack > Rules::FullBoxStack || !resShopItem)
        return;

    // A stack of 2 lights pips 0 and 1 and puts the others out.
    for (int pip = 0; pip < std::ssize(stacks); ++pip)
        stacks[pip]->SetActive(pip < stack);
    upObject->SetActive(stack == Rules::FullBoxStack);
    ShowPicture(isUpgraded() ? resShopItem->upIconSprite() : resShopItem->iconSprite());
}

void GachaItem::SetFree(bool isFree)
{
    ShopItem::SetFree(isFree);
    SetFreeTime(isFree, "");
}

void GachaItem::SetFreeTime(bool free, std::string text)
{
    freeIcon->SetActive(free);
    // Some boxes have no countdown. One that has it needs `freeAfterText` too, which is used
    // unchecked below.
    if (!freeAfter)
        return;

    freeAfter->SetActive(!free);
    // An empty text keeps the last countdown, as when `SetFree` changes only the state.
    if (!text.empty())
        freeAfterText->text = std::move(text);
}

void GachaItem::ShowPriceOn(Price& tag) const
{
    if (_keyCount > 0 && !isFree())
        tag.SetKey(id, _keyCount);
    else
        ShopItem::ShowPriceOn(tag);
}

BuyRequestModel GachaItem::MakeRequest() const
{
    // The box ids run on from the first, which is tier 1. A free box with a daily slot is
    // requested by that slot; any other purchase takes the ordinary request.
    if (const std::optional<int> slot = FreeSlotOf(id - Rules::FirstBoxId + 1); slot && isFree())
        return {.itemId = id, .daily = true, .idx = *slot};
    return ShopItem::MakeRequest();
}

void GachaItem::Bind(Binder& bind)
{
    ShopItem::Bind(bind);
    bind.Field("stacks", stacks);
    bind.Field("freeIcon", freeIcon);
    bind.Optional("freeAfter", freeAfter);
    bind.Optional("freeAfterText", freeAfterText);
}

} // namespace ox
