/*
 * Fills one window for four uses: a plain purchase question, a box question, gained experience and
 * a gained hero. Whichever is shown, `Open` first resets the state left by the last use and picks
 * the visible parts, and then the caller fills in its own. A question keeps the tapped entry and a
 * callback, which `OnClickBuy` runs. While the loading flag is set, `Hide` and `Withdraw` leave
 * the window open.
 */
#include "lobby/shop/BuyConfirmPanel.h"

#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Colors.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/common/text/Localizer.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/cards/UnitCard.h"
#include "lobby/shop/NewHeroMission.h"
#include "lobby/shop/ShopItem.h"

namespace ox
{
namespace
{

constexpr float FrameHeight = 740;
constexpr float FrameHeightForBox = 920;
constexpr float ContentsWidth = 400;
constexpr float ContentsWidthWithGold = 600;
constexpr Color UpgradedColor{1, 0.85f, 0};
constexpr float ExpSoundDelaySeconds = 0.3f;

} // namespace

void BuyConfirmPanel::Open(Mode mode, std::string heading)
{
    // A window that is already open is reused, so a question can turn into its result without
    // being opened a second time.
    if (!IsActive())
        Scene_Lobby::Instance->OpenWindow(*this);

    const bool isQuestion = mode == Mode::Question || mode == Mode::BoxQuestion;
    // Must come before the buy button is set below, because `SetLoading` hides that button
    // whatever it is told.
    SetLoading(false);
    // A result must not keep the callback or the entry of the question before it. `Withdraw` also
    // relies on the cleared entry to leave results alone.
    _buyCallback = nullptr;
    _fromShopItem = nullptr;
    title->text = std::move(heading);
    box->sizeDelta.y = mode == Mode::BoxQuestion ? FrameHeightForBox : FrameHeight;
    buyButton->SetActive(isQuestion);
    closeArea->SetActive(!isQuestion);
    shopItem->SetActive(mode != Mode::GainedHero);
    newUnitCard->SetActive(mode == Mode::GainedHero);
    gachaInfo->SetActive(mode == Mode::BoxQuestion);
    upImage->SetActive(false);
}

void BuyConfirmPanel::Show(ShopItem& from, Callback<> callback)
{
    const bool isBox = from.Sells(ResourceShopItem::Type::Gacha);
    Open(isBox ? Mode::BoxQuestion : Mode::Question, L("BuyConfirm"));
    // Stored only after `Open`, which clears both fields.
    _buyCallback = std::move(callback);
    _fromShopItem = &from;
    shopItem->InitFrom(from);
    buyButton->interactable = from.CanBuy();
    from.ShowPriceOn(*price);
    if (isBox)
        ShowBoxContents(from);
}

void BuyConfirmPanel::ShowBoxContents(const ShopItem& from)
{
    // Every figure goes through here, so both ends of the gold range and the experience grow by
    // the same factor for an upgraded box. With a factor of 2, a range of 10~20 would read 20~40.
    const auto amount = [&](std::string_view key) {
        return from.resShopItem->GetValueInt(key) * (from.isUpgraded() ? Rules::BoxUpgradeFactor : 1);
    };
    // A box without gold loses the gold figure with its surrounding node and the divider, and its
    // contents narrow from 600 to 400.
    const bool hasGold = amount("GachaGoldMax") > 0;

    upImage->SetActive(from.isUpgraded());
    gachaInfo->sizeDelta.x = hasGold ? ContentsWidthWithGold : ContentsWidth;
    gachaGold->node().parent()->SetActive(hasGold);
    // The second partition has to be bound: `at` throws if there are fewer than two.
    partitions.at(1)->SetActive(hasGold);
    gachaGold->SetText(Format("{0}~{1}", amount("GachaGoldMin"), amount("GachaGoldMax")));
    gachaExp->SetText(ToString(amount("GachaExp")));
    for (const auto& figure : {gachaGold, gachaExp})
        figure->SetTextColor(from.isUpgraded() ? UpgradedColor : Colors::white);
}

void BuyConfirmPanel::ShowUnitExp(int unitID, int exp)
{
    Open(Mode::GainedExp, L("GetExp"));
    shopItem->Init(ShopItem::UnitExpShopItemId);
    shopItem->InitUnitExp(unitID, exp);
    WorkTimer::Do(this, ExpSoundDelaySeconds, [] { Audio::Play("se_unit_gen"); });
}

void BuyConfirmPanel::ShowUnit(int unitId)
{
    Open(Mode::GainedHero, "");
    // Remembered until `Hide`, which then asks about the mission.
    _newUnitId = unitId;
    newUnitCard->Set(std::make_shared<CardData>(unitId, 1, 1), {}, true, false);
}

void BuyConfirmPanel::SetLoading(bool set)
{
    _loading = set;
    // Only `Open` brings the button back, so after a purchase that failed the question has to be
    // shown anew before the player can buy.
    buyButton->SetActive(false);
}

void BuyConfirmPanel::Withdraw(const ShopItem& entry)
{
    // Compares addresses, so another entry that sells the same thing does not close the window.
    if (IsActive() && _fromShopItem == &entry)
        Hide();
}

void BuyConfirmPanel::Hide()
{
    if (_loading)
        return;

    Scene_Lobby::Instance->CloseWindow(*this);
    // The id is swapped for -1 as it is read, so each hero shown leads to one question, however
    // often the window is hidden afterwards.
    if (std::exchange(_newUnitId, -1) > 0)
        AskAboutNewHeroMission();
}

void BuyConfirmPanel::Close()
{
    // Puts the refusing window back with the `PopupManager`. `Hide` then returns early because of
    // the same flag.
    if (_loading && IsActive())
        PopupManager::Instance().Add(this);
    Hide();
}

void BuyConfirmPanel::OnClickBuy()
{
    // Asked again at the tap, since the player's means may have changed since the window opened.
    // After the callback the window stays as it is: closing it or setting it to loading is left to
    // others.
    if (_fromShopItem && !_fromShopItem->CanBuy())
        Scene_Lobby::Instance->ShowToast("NotEnoughMoney");
    else
        _buyCallback();
}

void BuyConfirmPanel::Bind(Binder& bind)
{
    bind.Field("title", title);
    bind.Field("box", box);
    bind.Field("shopItem", shopItem);
    bind.Field("buyButton", buyButton);
    bind.Field("price", price);
    bind.Field("upImage", upImage);
    bind.Field("gachaInfo", gachaInfo);
    bind.Field("partitions", partitions);
    bind.Field("gachaGold", gachaGold);
    bind.Field("gachaExp", gachaExp);
    bind.Field("closeArea", closeArea);
    bind.Field("newUnitCard", newUnitCard);
    bind.Handler("Hide", &BuyConfirmPanel::Hide);
    bind.Handler("OnClickBuy", &BuyConfirmPanel::OnClickBuy);
}

void BuyGachaConfirmPanel::Show(ShopItem& from, Callback<> callback)
{
    BuyConfirmPanel::Show(from, std::move(callback));
    // The window is used again and again, and without this the lines would pile up with each
    // showing.
    gachaInfoText->text.clear();
    for (const char* key : {"HeroCount", "ExpPerHero", "GoldInclude", "NewHeroPercentage"})
        gachaInfoText->text += L(key) + ": \n";
}

void BuyGachaConfirmPanel::Bind(Binder& bind)
{
    BuyConfirmPanel::Bind(bind);
    bind.Field("gachaInfoText", gachaInfoText);
}

} // namespace ox
