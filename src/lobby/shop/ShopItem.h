#pragma once

#include "account/Price.h"
#include "account/player/GameManager.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/Gauge.h"
#include "foundations/ui/windows/Waiting.h"

namespace ox
{

/// An offer of the shop: it shows one slot of the shop record, prices it and buys it.
class ShopItem : public Component
{
public:
    /// The table prices these two by the point of experience.
    static constexpr int UnitExpShopItemId = Rules::HeroExpItemId;
    static constexpr int SelectUnitExpShopItemId = Rules::ChosenExpItemId;
    static constexpr int UnitShopItemId = Rules::NewHeroItemId;

    Ref<Text> nameText;
    Ref<Image> itemImage;

    // An entry has only those of the following that its place and its kinds of offer use.
    Ref<Price> price;
    /// Holds the hero's level and gauge.
    Ref<Node> expBox;
    Ref<Text> levelText;
    Ref<Gauge> expGauge;
    /// Takes a `CardParts::GaugeLook`.
    Ref<ConditionalImage> gaugeCond;
    Ref<Text> selectExpCountText;
    /// Holds `expValue`.
    Ref<Node> valueBox;
    Ref<Text> expValue;
    Ref<Node> soldOut;
    /// Marks an upgraded box.
    Ref<Node> upObject;
    Ref<Node> newTag;

    /// Null while the entry offers nothing.
    const ResourceShopItem* resShopItem = nullptr;
    const ResourceUnit* resUnit = nullptr;
    int id = -1;

    static bool CanBuy(int price, int cashPrice, bool isFree);
    /// What a draw of a box stands for.
    static ShopItemData DataOf(const GachaResult& draw);
    /// Adds one draw of a box to what the player has.
    static void GiveItem(const ShopItemData& data);

    int goldPrice() const { return _goldPrice; }
    int exp() const { return _exp; }
    bool isFree() const { return _isFree; }
    bool isSoldOut() const { return _isSoldOut; }
    bool Sells(ResourceShopItem::Type type) const { return resShopItem && resShopItem->type == type; }
    bool isUpgraded() const { return upObject && upObject->IsActive(); }

    /// Takes a slot of the shop record. An offer that the tables do not know hides the entry.
    virtual void Init(const ShopItemModel& model);
    /// Shows the plain item, keeping nothing of the offer before. One of the next three may follow.
    void Init(int itemId);
    void InitUnit(int unitId);
    void InitUnitExp(int unitId, int exp);
    void InitSelectUnitExp(int exp);
    void InitFrom(const ShopItem& from);

    void CheckAlreadyHasCard();
    void ReloadExp(bool gaugeForce = false);
    void ReloadPrice();
    /// Writes what the offer costs on any tag.
    virtual void ShowPriceOn(Price& tag) const;
    virtual bool CanBuy() const;

    void SetSoldOut(bool isSoldOut);
    void SetDaily(bool isDaily, int idx);
    virtual void SetFree(bool isFree);
    /// Allows one more purchase, which `CheckBuyOnlyOnce` counts.
    void SetOnce() { _reaminBuyCount = 1; }
    void CheckBuyOnlyOnce();

    void OnClick();
    /// Does nothing while a purchase is on its way.
    void BuyProcess();

    void Bind(Binder& bind) override;

protected:
    void Awake() override;

    /// At its own size, in the middle of its place.
    void ShowPicture(Picture picture);
    /// The request for the offer as it stands.
    virtual BuyRequestModel MakeRequest() const;

private:
    void ShowHero(int unitId);
    void InitContents(int unitId, int exp);
    void ChooseHero();
    void WithdrawQuestion();
    Task<> Buy();

    int _reaminBuyCount = -1;
    int _goldPrice = 0;
    /// The hero who gets the experience.
    int _unitId = 0;
    int _exp = 0;
    bool _isFree = false;
    bool _isSoldOut = false;
    bool _isDailyItem = false;
    int _dailyIndex = 0;
    ShopItemModel _model;
    OneAtATime _purchase;
};

} // namespace ox
