/*
 * Turns a slot of the shop record into a visible entry and keeps it in step with the player's
 * data. Setup runs in layers: the model is checked, the plain item wipes what was there, and the
 * contents of its kind then add the hero, the experience and the final price. Later changes to
 * cards and money come in through the subscriptions made in Awake. The id, price, hero and
 * experience stored here are also what a purchase works from.
 */
#include "lobby/shop/ShopItem.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "foundations/common/text/TextFormats.h"
#include "foundations/data/ResourceUnit.h"
#include "lobby/cards/CardParts.h"

namespace ox
{
namespace
{

using Type = ResourceShopItem::Type;

/// Portraits are drawn larger than the shop's icons, and so need less.
constexpr float PortraitScale = 1.1f;
constexpr float BoxScale = 2;
constexpr float IconScale = 1.6f;

float PictureScaleOf(Type type)
{
    if (type == Type::UnitExp || type == Type::Unit)
        return PortraitScale;
    return type == Type::Gacha ? BoxScale : IconScale;
}

// Experience for a hero of the player's choice is not among these, as its slot names no hero that
// would have to be known.
bool IsForGivenHero(const ResourceShopItem& item)
{
    return item.type == Type::UnitExp || item.type == Type::Unit;
}

int PriceOfExp(int itemId, int exp)
{
    // At a price of 5 a point, 30 points cost 150. The product is formed as a double, so it cannot
    // overflow an int before ToInt. An item missing from the table gives 0.
    const ResourceShopItem* perPoint = ResourceShopItem::Get(itemId);
    return perPoint ? ToInt(static_cast<double>(exp) * perPoint->price) : 0;
}

template <class View>
void ShowIfPresent(const Ref<View>& view, bool shown)
{
    if (view)
        view->SetActive(shown);
}

} // namespace

void ShopItem::Awake()
{
    GameManager& game = GameManager::Get();
    using enum GameManager::CallbackType;
    for (const auto change : {CardExp, CardLevelUp})
        game.Subscribe(change, this, [this] { ReloadExp(); });
    for (const auto change : {Gold, Cash})
        game.Subscribe(change, this, [this] { ReloadPrice(); });
    game.Subscribe(AddCard, this, [this] { CheckAlreadyHasCard(); });

    if (expGauge)
        CardParts::LabelExp(*expGauge);
}

void ShopItem::Init(const ShopItemModel& model)
{
    // Stores the new model and compares the old one with it. Reloading the same offer leaves an
    // open question standing, while another offer withdraws it.
    if (!std::exchange(_model, model).CheckEqual(model))
        WithdrawQuestion();

    const ResourceShopItem* item = ResourceShopItem::Get(model.itemId);
    const bool isKnown = item && (!IsForGivenHero(*item) || ResourceUnit::Get(model.unitId));
    SetActive(isKnown);
    Init(isKnown ? model.itemId : -1);
    // Has to stand between its neighbours. Init clears the mark, and InitContents may set it for a
    // hero the player already owns, which a later call with false would undo.
    SetSoldOut(model.soldOut);
    InitContents(model.unitId, model.count);
    if (model.free)
        SetFree(true);
}

void ShopItem::Init(int itemId)
{
    id = itemId;
    resShopItem = ResourceShopItem::Get(itemId);
    resUnit = nullptr;
    // Cleared before the early return, so that an empty entry keeps no hero or price. ReloadExp
    // and ReloadPrice may still be called by subscriptions and then do nothing.
    _goldPrice = _unitId = _exp = 0;
    _isFree = false;
    SetSoldOut(false);
    for (const Ref<Node>& view : {expBox, valueBox, newTag})
        ShowIfPresent(view, false);
    ShowIfPresent(selectExpCountText, false);
    if (!resShopItem)
        return;

    nameText->text = Utility::ToMoneyNum(resShopItem->name());
    ShowPicture(resShopItem->iconSprite());
    itemImage->node().localScale = Vec2(PictureScaleOf(resShopItem->type));
    // For experience this is the price of a single point, until InitUnitExp or InitSelectUnitExp
    // puts the total in its place.
    _goldPrice = resShopItem->price;
    ReloadPrice();
}

// Copies what is shown and what it costs. The sold-out mark, the daily slot and the model are not
// taken over.
void ShopItem::InitFrom(const ShopItem& from)
{
    Init(from.id);
    InitContents(from.resUnit ? from.resUnit->id : 0, from._exp);
    SetFree(from._isFree);
    if (from.isUpgraded())
        ShowPicture(resShopItem->upIconSprite());
}

// Other kinds, such as gold or a box, need nothing beyond the plain item.
void ShopItem::InitContents(int unitId, int exp)
{
    if (Sells(Type::UnitExp))
        InitUnitExp(unitId, exp);
    else if (Sells(Type::SelectUnitExp))
        InitSelectUnitExp(exp);
    else if (Sells(Type::Unit))
        InitUnit(unitId);
}

void ShopItem::InitUnit(int unitId)
{
    ShowHero(unitId);
    ShowIfPresent(newTag, true);
    CheckAlreadyHasCard();
}

void ShopItem::InitUnitExp(int unitId, int exp)
{
    _unitId = unitId;
    _exp = exp;
    // The price must be set before ReloadPrice, and the hero before ReloadExp, which returns early
    // without one.
    _goldPrice = PriceOfExp(UnitExpShopItemId, exp);
    ShowHero(unitId);
    ShowIfPresent(expBox, true);
    ShowIfPresent(valueBox, true);
    if (expValue)
        expValue->text = Format("+{0}", exp);
    ReloadExp(true);
    ReloadPrice();
}

void ShopItem::InitSelectUnitExp(int exp)
{
    // No hero is set yet; the choice fills _unitId when the player buys.
    _exp = exp;
    _goldPrice = PriceOfExp(SelectUnitExpShopItemId, exp);
    ShowIfPresent(selectExpCountText, true);
    if (selectExpCountText)
        selectExpCountText->text = Format("+{0}", exp);
    ReloadPrice();
}

void ShopItem::ShowHero(int unitId)
{
    // An unknown hero leaves the name and picture of the plain item in place.
    resUnit = ResourceUnit::Get(unitId);
    if (!resUnit)
        return;

    nameText->text = resUnit->name();
    CardParts::ShowPortrait(*itemImage, *resUnit);
}

void ShopItem::ShowPicture(Picture picture)
{
    itemImage->sprite = picture;
    itemImage->node().anchoredPosition = Vec2(0);
    // Comes after the sprite, whose size it takes.
    itemImage->SetNativeSize();
}

void ShopItem::CheckAlreadyHasCard()
{
    // Only ever sets the mark, so a slot that is sold out for another reason stays so.
    if (Sells(Type::Unit) && resUnit && GameManager::Get().HasCard(resUnit->id))
        SetSoldOut(true);
}

void ShopItem::ReloadExp(bool gaugeForce)
{
    if (_unitId <= 0 || !expBox)
        return;

    const auto owned = GameManager::Get().GetCard(_unitId);
    // A hero the player does not own is shown with the values of a default CardData.
    const CardData card = owned ? *owned : CardData();
    levelText->text = ToString(card.level);
    CardParts::ShowExp(*expGauge, *gaugeCond, card, gaugeForce);
}

void ShopItem::ReloadPrice()
{
    if (price && resShopItem)
        ShowPriceOn(*price);
}

void ShopItem::ShowPriceOn(Price& tag) const
{
    // Needs an item. ReloadPrice checks for one; any other caller has to do so itself.
    tag.SetPrice(_goldPrice, resShopItem->cashPrice, _isFree);
}

bool ShopItem::CanBuy(int price, int cashPrice, bool isFree)
{
    return GameManager::Get().CanBuy(price, cashPrice, isFree);
}

bool ShopItem::CanBuy() const
{
    return resShopItem && CanBuy(_goldPrice, resShopItem->cashPrice, _isFree);
}

void ShopItem::SetSoldOut(bool isSoldOut)
{
    _isSoldOut = isSoldOut;
    ShowIfPresent(soldOut, isSoldOut);
}

void ShopItem::SetDaily(bool isDaily, int idx)
{
    _isDailyItem = isDaily;
    _dailyIndex = idx;
}

void ShopItem::SetFree(bool isFree)
{
    _isFree = isFree;
    ReloadPrice();
}

void ShopItem::CheckBuyOnlyOnce()
{
    // The starting value of -1 means no limit and is not counted. After SetOnce the count goes
    // from 1 to 0 and the entry is sold out; further calls change nothing.
    if (_reaminBuyCount > 0 && --_reaminBuyCount == 0)
        SetSoldOut(true);
}

void ShopItem::Bind(Binder& bind)
{
    bind.Field("nameText", nameText);
    bind.Field("itemImage", itemImage);
    bind.Optional("price", price);
    bind.Optional("expBox", expBox);
    bind.Optional("levelText", levelText);
    bind.Optional("expGauge", expGauge);
    bind.Optional("gaugeCond", gaugeCond);
    bind.Optional("selectExpCountText", selectExpCountText);
    bind.Optional("valueBox", valueBox);
    bind.Optional("expValue", expValue);
    bind.Optional("soldOut", soldOut);
    bind.Optional("upObject", upObject);
    bind.Optional("newTag", newTag);
    bind.Handler("OnClick", &ShopItem::OnClick);
}

} // namespace ox
