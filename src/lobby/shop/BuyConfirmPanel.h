#pragma once

#include "account/Price.h"
#include "engine/core/Callback.h"
#include "engine/ui/Button.h"
#include "foundations/ui/windows/PopupManager.h"

#include <vector>

namespace ox
{

class ShopItem;
class UnitCard;

/// The window that asks before a purchase. It also shows experience and heroes that the player has just gained,
/// wherever they came from: `ShopPanel::Instance->buyConfirmPanel->ShowUnitExp(hero, 5)`.
class BuyConfirmPanel : public Component, public IClosable
{
public:
    Ref<Text> title;
    /// The frame, which grows for a box's contents.
    Ref<Node> box;
    /// Mirrors the entry that was tapped.
    Ref<ShopItem> shopItem;
    Ref<Button> buyButton;
    Ref<Price> price;
    Ref<Node> upImage;
    /// What a box holds.
    Ref<Node> gachaInfo;
    /// The second sets the gold apart.
    std::vector<Ref<Node>> partitions;
    Ref<ImageTextPair> gachaGold;
    Ref<ImageTextPair> gachaExp;
    /// Any tap closes a result.
    Ref<Node> closeArea;
    Ref<UnitCard> newUnitCard;

    /// The callback runs when the player agrees.
    virtual void Show(ShopItem& from, Callback<> callback);
    /// It only shows the gain; the caller grants it.
    void ShowUnitExp(int unitID, int exp);
    /// Likewise. Closing it asks about the hero's mission.
    void ShowUnit(int unitId);
    /// The window cannot be closed while it is loading. The buy button goes either way.
    void SetLoading(bool set);
    /// Closes the window if it is asking about that entry.
    void Withdraw(const ShopItem& entry);
    void Hide();
    /// While it refuses to close, it stays the window that the back key means.
    void Close() override;
    void OnClickBuy();

    void Bind(Binder& bind) override;

private:
    enum class Mode
    {
        Question,
        BoxQuestion,
        GainedExp,
        GainedHero,
    };

    void ShowBoxContents(const ShopItem& from);
    void Open(Mode mode, std::string heading);

    Callback<> _buyCallback;
    Ref<ShopItem> _fromShopItem;
    bool _loading = false;
    int _newUnitId = -1;
};

/// Also has a label that names what the boxes of a purchase hold.
class BuyGachaConfirmPanel : public BuyConfirmPanel
{
public:
    Ref<Text> gachaInfoText;

    void Show(ShopItem& from, Callback<> callback) override;

    void Bind(Binder& bind) override;
};

} // namespace ox
