/*
 * Shows the shop and carries out purchases, from the account's daily offers and from a fixed
 * shelf. BuyShopItem first turns the request into an Offer, then charges for it, then delivers it,
 * and tells the totals at the end. Describe and Charge share GoldPrice, so the price shown and the
 * price taken are worked out alike. Box keys and the free flag matter only when charging.
 */
#include "server/calls/Calls.h"

#include "server/rules/Missions.h"
#include "server/rules/Shop.h"

namespace ox::server
{
namespace
{

using Type = ResourceShopItem::Type;

int GoldPrice(const Offer& offer, const ResourceShopItem& item)
{
    const bool isExp = item.type == Type::UnitExp || item.type == Type::SelectUnitExp;
    // Exp is priced by the point and other goods by the item: at a price of 20, an offer of 30 exp
    // costs 600 gold.
    return isExp ? item.price * offer.count : item.price;
}

ShopItemModel Describe(const Offer& offer)
{
    ShopItemModel model{.itemId = offer.itemId,
                        .unitId = offer.unitId,
                        .count = offer.count,
                        .free = offer.free,
                        .soldOut = offer.soldOut};
    if (const ResourceShopItem* item = ResourceShopItem::Get(offer.itemId))
        model.price = item->price > 0 ? GoldPrice(offer, *item) : item->cashPrice;
    return model;
}

/// The first so many items of a type, which are always on sale.
std::vector<ShopItemModel> DescribeShelf(Type type, std::size_t places)
{
    std::vector<ShopItemModel> shelf;
    for (const ResourceShopItem* item : ResourceShopItem::GetAll())
        if (item->type == type && shelf.size() < places)
            shelf.push_back(Describe({.itemId = item->id, .count = 1}));
    return shelf;
}

void TellStacks(const Account& account, auto& answer)
{
    answer.box1Stack = account.boxes.at(0).stack;
    answer.box2Stack = account.boxes.at(1).stack;
    answer.box3Stack = account.boxes.at(2).stack;
}

Offer TakeDailyOffer(const BuyRequestModel& request, const ResourceShopItem& item, Account& account)
{
    // The index is the slot that GetShop used in dailyItems.
    Require(request.idx >= 0 && request.idx < std::ssize(account.offers), Refusal::NotOnSale);
    Offer& offer = account.offers[request.idx];
    // The day may have turned since the player saw it.
    Require(offer.itemId == item.id, Refusal::NotOnSale);
    // A target of 0 or less means that no hero was named. Otherwise it must be the hero on offer,
    // so that exp is not bought for one hero and given to another.
    Require(item.type != Type::UnitExp || request.targetUnit <= 0 || request.targetUnit == offer.unitId,
            Refusal::NotOnSale);
    Require(!offer.soldOut, Refusal::SoldOut);

    offer.soldOut = true;
    // The caller gets a copy made after the mark, which is why the answer to a daily purchase
    // reports it as sold out.
    return offer;
}

Offer TakeFromShelf(const ResourceShopItem& item, Account& account)
{
    // Exp and heroes can't be bought here, because they are sold through the daily offers, which
    // carry the hero and the count.
    Require(item.type == Type::Gacha || item.type == Type::Gold || item.type == Type::Heart, Refusal::NotOnSale);
    if (item.id == AdHeartItemId)
    {
        Require(account.remainAdHeart > 0, Refusal::SoldOut);
        --account.remainAdHeart;
    }
    return {.itemId = item.id, .count = 1};
}

/// Takes what the price tag shows.
void Charge(const Offer& offer, const ResourceShopItem& item, Account& account)
{
    if (offer.free)
        return;
    // A key is used before gold or cash, even if the player could pay. A free offer has returned
    // above and leaves the keys alone.
    if (item.type == Type::Gacha && account.GetBox(item.id).keys > 0)
        --account.GetBox(item.id).keys;
    else if (item.price > 0)
        account.PayGold(GoldPrice(offer, item));
    else
        account.PayCash(item.cashPrice);
}

void DeliverExp(Card& card, int amount, BuyResponseModel& answer)
{
    AddTo(card.exp, amount);
    answer.unitId = card.unitId;
    answer.unitExp = card.exp;
}

BuyResponseModel Deliver(Call& call, Account& account, const Offer& offer, const ResourceShopItem& item, int chosenHero)
{
    BuyResponseModel answer;
    switch (item.type)
    {
    case Type::UnitExp:
        DeliverExp(account.GetGrowingCard(offer.unitId), offer.count, answer);
        break;
    case Type::SelectUnitExp:
        // Here the hero comes from the request, while plain UnitExp uses the one fixed in the
        // offer.
        DeliverExp(account.GetGrowingCard(chosenHero), offer.count, answer);
        break;
    case Type::Unit:
        // The offer is already marked and charged at this point. A refusal therefore relies on the
        // account being stored only when its call returns.
        Require(!account.Owns(offer.unitId), Refusal::HeroOwned);
        account.cards.push_back({offer.unitId});
        answer.unitId = offer.unitId;
        break;
    case Type::Gacha:
        answer.gachas.push_back(Shop::OpenBox(call, account, item));
        Missions::CountBox(account, call.now);
        break;
    default:
        // Gold and heart items share this branch. The amounts come from the item, and the offer's
        // count plays no part.
        AddTo(account.gold, item.gold);
        AddTo(account.heart, item.heart);
    }
    return answer;
}

} // namespace

ShopResponseModel GetShop(Call&, Account& account)
{
    ShopResponseModel answer;
    for (int slot = 0; slot < DailyItemCount; ++slot)
        answer.dailyItems[slot] = Describe(account.offers.at(slot));
    answer.gachaItems = DescribeShelf(Type::Gacha, BoxCount);
    answer.goldItems = DescribeShelf(Type::Gold, GoldOfferCount);
    TellStacks(account, answer);
    TellKeys(account, answer);
    answer.remainAdHeart = account.remainAdHeart;
    answer.nextRefreshTime = account.tomorrow.ToIso();
    answer.nextBox2FreeTime = account.nextBox2FreeTime.ToIso();
    return answer;
}

BuyResponseModel BuyShopItem(Call& call, Account& account)
{
    const auto request = call.Body<BuyRequestModel>();
    const ResourceShopItem* item = ResourceShopItem::Get(request.itemId);
    Require(item != nullptr, Refusal::NotOnSale);
    // Taking the offer comes first, so that a wrong slot, a changed day or a sold-out item is
    // refused before any payment.
    const Offer offer = request.daily ? TakeDailyOffer(request, *item, account) : TakeFromShelf(*item, account);
    Charge(offer, *item, account);

    BuyResponseModel answer = Deliver(call, account, offer, *item, request.targetUnit);
    answer.soldOut = offer.soldOut;
    answer.playerRemainAdHeart = account.remainAdHeart;
    TellPurse(account, answer);
    TellStacks(account, answer);
    return answer;
}

} // namespace ox::server
