#pragma once

#include "lobby/shop/ShopItem.h"

#include <optional>

namespace ox
{

/// The offer of a box. Keys open it in place of its price, some openings are free, and every fourth is upgraded.
class GachaItem : public ShopItem
{
public:
    /// A pip for each opening on the way to the upgraded one.
    std::vector<Ref<Image>> stacks;
    Ref<Node> freeIcon;
    /// Tells when the next free opening comes. A box that is never free has neither.
    Ref<Node> freeAfter;
    Ref<Text> freeAfterText;

    /// The daily slot that holds the free opening of the box of that tier, from 1.
    static std::optional<int> FreeSlotOf(int tier);

    /// -1 until it is first set.
    int keyCount() const { return _keyCount; }
    void SetKey(int count);
    /// Ignores a number that cannot be.
    void SetStack(int stack);
    /// An empty text leaves the last one standing.
    void SetFreeTime(bool free, std::string text);

    void SetFree(bool isFree) override;
    void ShowPriceOn(Price& tag) const override;
    bool CanBuy() const override { return _keyCount > 0 || ShopItem::CanBuy(); }

    void Bind(Binder& bind) override;

protected:
    BuyRequestModel MakeRequest() const override;

private:
    int _keyCount = -1;
};

} // namespace ox
