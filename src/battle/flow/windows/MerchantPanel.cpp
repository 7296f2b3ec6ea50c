/*
 * Draws the merchant's three wares, shows them and sells them. Draw gives only item ids and Show
 * turns ids back into records, so a new visit and a saved one take the same path through ShowImpl.
 * A purchase runs from OnBuyItem to Deliver and ends in a save. DescribeVisit reads the state of a
 * visit back from the rows, so the rows must be filled before it is called.
 */
#include "battle/flow/windows/MerchantPanel.h"

#include "account/adverts/AdManager.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/windows/MerchantItem.h"
#include "battle/flow/windows/Reveal.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "foundations/common/Collections.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/displays/ImageTextPair.h"

namespace ox
{
namespace
{

// For the item tiers 1 to 3.
constexpr std::array TierPrices{5, 10, 20};
// Relative weights: with no tier ruled out, tier 3 comes up in 10 of 100 draws.
constexpr std::array TierWeights{50, 40, 10};

/// The bargain: always of a low tier, and sometimes free for an advert.
constexpr int LastRow = MerchantPanel::OfferSize - 1;
constexpr float AdChance = 0.4f;
/// The one stage at which the last row is of tier 2.
constexpr int BetterBargainStage = 16;

constexpr Vec2 HopFrom{120, 608};
constexpr Vec2 HopTo{0, 608};
constexpr float HopHeight = 30;
constexpr int HopCount = 3;
constexpr float HopSeconds = 1;

// The icon hops for one second, and the rows follow at 1.1, 1.4 and 1.7 seconds.
constexpr float FirstRowSeconds = 1.1f;
constexpr float RowGapSeconds = 0.3f;
constexpr float RowOpacity = 0.9f;

constexpr float AsideFadeSeconds = 0.2f;
constexpr float AsideSeconds = 1.5f;

/// Tier 1 is always offered; a higher one only when the run could pay for it.
int DrawTier(int maxTier, int gold)
{
    // With `maxTier` 3 and 12 gold, tier 3 costs 20 and drops to weight 0, which leaves 50 against
    // 40. The loop starts at 1, so tier 1 keeps its weight and there is always something to draw.
    std::array weights = TierWeights;
    for (int i = 1; i < std::ssize(weights); ++i)
        if (i >= maxTier || gold < TierPrices[i])
            weights[i] = 0;
    return Utility::GetWeightedRandom(weights) + 1;
}

/// The merchant sells no field slots and no gold for gold, and at most one life, never at the lowest price.
const ResourceItem* DrawWare(const RunFacts& run, int tier, bool isAd, const MerchantPanel::Offer& offer)
{
    // Rows that are not drawn yet are still null here, hence the check before the value is read.
    const bool offersHeal =
        Utility::Find(offer, [](const ResourceItem* item) { return item && item->HasValue("Heal"); });
    // An advert row may hold gold, because no gold is paid for it.
    const std::vector<int> excepts = ResourceItem::GetAllID([&](const ResourceItem& item) {
        return item.HasValue("Food") || (item.HasValue("Gold") && !isAd) ||
               (item.HasValue("Heal") && (tier == 1 || offersHeal));
    });
    return ResourceItem::PickRandomItem(run, tier, {}, false, excepts);
}

/// 0 for an empty row.
int IdOf(const ResourceItem* item)
{
    return item ? item->id : 0;
}

int PriceOf(const ResourceItem& item)
{
    // A tier outside the table is pulled to its nearest end: tier 0 would cost 5 and tier 4 would
    // cost 20.
    return TierPrices[std::clamp<int>(item.tier, 1, TierPrices.size()) - 1];
}

// For these wares Deliver fades the window out for a moment, which leaves the view of the board
// free.
bool PlaysOnBoard(const ResourceItem& item)
{
    return item.HasValue("RandomLevelUp") || item.HasValue("Heal");
}

std::string Receipt(const MerchantItem& row)
{
    // The copies bring their own trailing space: three copies read "X 3 " between name and
    // message, and a single one leaves no double gap.
    const std::string copies = row.count > 1 ? Format("X {0} ", row.count) : "";
    return Format("{0} {1}{2}!", row.resItem->name(), copies, L("BuyComplete"));
}

} // namespace

MerchantPanel::MerchantResult MerchantPanel::Draw(int maxTier)
{
    const RunFacts facts = run().runFacts();
    Offer offer{};
    // Each draw sees the rows before it, which keeps a second life out of the offer. The gold is
    // not reduced between draws, so each ware is judged as if it were bought alone.
    for (int i = 0; i < LastRow; ++i)
        offer[i] = DrawWare(facts, DrawTier(maxTier, run().gold()), false, offer);

    // Decided before the last ware is drawn, since an advert row has a wider choice.
    const bool hasAd = DrawAdRow();
    offer[LastRow] = DrawWare(facts, facts.stage == BetterBargainStage ? 2 : 1, hasAd, offer);
    return {.item1 = IdOf(offer[0]), .item2 = IdOf(offer[1]), .item3 = IdOf(offer[2]), .hasAd = hasAd};
}

bool MerchantPanel::DrawAdRow()
{
    if (!canAd || Random::Value() > AdChance || !AdManager::Instance().IsReady())
        return false;
    // Used up by the draw itself, whether or not the player then watches the advert.
    canAd = false;
    return true;
}

void MerchantPanel::Show(MerchantResult data)
{
    ShowImpl({ResourceItem::Get(data.item1), ResourceItem::Get(data.item2), ResourceItem::Get(data.item3)},
             {data.buy1, data.buy2, data.buy3}, data.hasAd);
}

void MerchantPanel::ShowImpl(Offer pickedItems, std::array<bool, OfferSize> soldOut, bool hasAd)
{
    Audio::Play("se_event_shop");
    Open();

    _hasAd = hasAd;
    for (int i = 0; i < OfferSize; ++i)
        FillRow(i, pickedItems[i], soldOut[i], hasAd && i == LastRow);
    // Comes after the rows are filled, because it also colours their prices.
    ReloadGold();
    HopIn();
    RevealRows();
    // Saved before anything is bought, so that a resumed run finds the same wares.
    SaveGameWithMerchant();
}

void MerchantPanel::FillRow(int idx, const ResourceItem* item, bool soldOut, bool isAd)
{
    // An empty row gets the advert price as well. It is hidden, and isOnSale() turns it away.
    items[idx]->Set(item, 1, item && !isAd ? PriceOf(*item) : MerchantItem::AdPrice);
    // Has to follow Set, which clears the sold mark.
    items[idx]->SoldOut(soldOut);
}

void MerchantPanel::ReloadGold()
{
    myGold->SetText(ToString(run().gold()));
    // Spending on one row can put the others out of reach, so all prices are coloured anew.
    for (const Ref<MerchantItem>& row : items)
        row->ReloadPrice();
}

void MerchantPanel::HopIn()
{
    icon->node().SetLocalPosition(HopFrom);
    Tweens::JumpLocal(icon->node(), HopTo, HopHeight, HopCount, HopSeconds).SetEase(Ease::Linear);
}

void MerchantPanel::RevealRows()
{
    confirmButton->interactable = false;
    Tween lastRow;
    for (int i = 0; i < OfferSize; ++i)
    {
        const float delay = FirstRowSeconds + RowGapSeconds * static_cast<float>(i);
        lastRow = Reveal(*items[i]->canvasGroup, delay, RowOpacity);
        Audio::Play("se_item_equip", 1, delay);
    }
    // After the loop `lastRow` holds the fade of the last row, which ends latest: 1.7 seconds of
    // delay and 0.5 of fading. The window can therefore be confirmed after about 2.2 seconds.
    lastRow.OnComplete(this, [this] { confirmButton->interactable = true; });
}

void MerchantPanel::OnBuyItem(int idx)
{
    MerchantItem& row = *items.at(idx);
    // Stops taps on empty or sold rows, and also an advert's answer that comes when the window is
    // no longer active.
    if (!IsActive() || !row.isOnSale())
        return;
    // Must come before the payment, as the price of an advert row is the marker -1 and not an
    // amount.
    if (row.isAd())
    {
        WatchAdFor(idx);
        return;
    }
    if (!run().ConsumeGold(row.price))
        return;

    Audio::Play("se_ingame_money");
    row.SoldOut(true);
    Deliver(row);
    hud().ShowToast(Receipt(row));
    ReloadGold();
    // Comes last, so that this save holds the gold spent, the item gained and the sold mark
    // together.
    SaveGameWithMerchant();
}

void MerchantPanel::WatchAdFor(int idx)
{
    const auto collect = [this, idx](bool watched) {
        if (!watched)
            return;
        // At price 0 the row no longer counts as an advert row, so the second call to OnBuyItem
        // goes on to the purchase and takes no gold. After an unfinished advert the price stays at
        // -1 and the row can be tried again.
        items[idx]->price = 0;
        OnBuyItem(idx);
    };
    AdManager::Instance().ShowAd({this, collect}, "Merchant");
}

void MerchantPanel::Deliver(const MerchantItem& row)
{
    if (PlaysOnBoard(*row.resItem))
        StepAside();
    // Each copy becomes an Item object of its own, apart from the one the row displays.
    for (int copy = 0; copy < row.count; ++copy)
        run().AddItem(std::make_shared<Item>(*row.item), true, true);
}

void MerchantPanel::StepAside()
{
    // Taps are let through for the whole 1.9 seconds (0.2 out, 1.5 away, 0.2 back), so nothing is
    // bought from a window that cannot be seen.
    canvasGroup->blocksRaycasts = false;
    Sequence(this)
        .Append(Tweens::Fade(*canvasGroup, 0, AsideFadeSeconds))
        .AppendInterval(AsideSeconds)
        .Append(Tweens::Fade(*canvasGroup, 1, AsideFadeSeconds))
        .AppendCallback([this] { canvasGroup->blocksRaycasts = true; });
}

MerchantPanel::MerchantResult MerchantPanel::DescribeVisit() const
{
    // The advert mark comes from `_hasAd` and not from the row, whose price is 0 once the advert
    // has been watched.
    return {.item1 = IdOf(items[0]->resItem),
            .item2 = IdOf(items[1]->resItem),
            .item3 = IdOf(items[2]->resItem),
            .buy1 = items[0]->isSoldOut(),
            .buy2 = items[1]->isSoldOut(),
            .buy3 = items[2]->isSoldOut(),
            .hasAd = _hasAd};
}

void MerchantPanel::SaveGameWithMerchant()
{
    run().currentMerchantPopup = SaveMerchantPopup{.saved = true, .data = DescribeVisit()};
    run().SaveGame(false);
}

void MerchantPanel::Close()
{
    // A second tap on the button would otherwise report the same visit twice.
    if (!IsActive())
        return;

    run().gameCompleteRequestModel.merchantResults.push_back(DescribeVisit());
    Dismiss();
    // Reset before the save, or a resumed run would open the finished visit again.
    run().currentMerchantPopup.reset();
    run().SaveGame(false);
}

void MerchantPanel::Bind(Binder& bind)
{
    bind.Field("canvasGroup", canvasGroup);
    bind.Field("items", items);
    bind.Field("icon", icon);
    bind.Field("myGold", myGold);
    bind.Field("confirmButton", confirmButton);
    bind.Handler("OnBuyItem", &MerchantPanel::OnBuyItem);
    bind.Handler("Close", &MerchantPanel::Close);
}

} // namespace ox
