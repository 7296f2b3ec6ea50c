#pragma once

#include "account/wire/GameCompleteRequestModel.h"
#include "battle/flow/RunRules.h"
#include "battle/flow/windows/BattleWindow.h"

#include <array>
#include <vector>

namespace ox
{

class Button;
class CanvasGroup;
class Image;
class ImageTextPair;
class MerchantItem;
class ResourceItem;

/// The travelling merchant, who sells three items for the run's gold. The last may be free for an advert. Every change
/// of a visit is saved with the run.
class MerchantPanel : public BattleWindow
{
public:
    static constexpr int OfferSize = RunRules::OfferSize;
    using MerchantResult = GameCompleteRequestModel::MerchantResult;
    /// Null where the merchant has nothing to sell.
    using Offer = std::array<const ResourceItem*, OfferSize>;

    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<MerchantItem>> items;
    Ref<Image> icon;
    Ref<ImageTextPair> myGold;
    Ref<Button> confirmButton;
    /// A battle offers at most one item for an advert.
    bool canAd = true;

    /// The wares of a visit, without opening the window.
    MerchantResult Draw(int maxTier);
    void Show(int maxTier) { Show(Draw(maxTier)); }
    /// Opens a drawn or saved visit. An item id that names no record is an empty row.
    void Show(MerchantResult data);
    void ShowImpl(Offer pickedItems, std::array<bool, OfferSize> soldOut, bool hasAd);

    void OnBuyItem(int idx);
    void SaveGameWithMerchant();
    void Close();

    void Bind(Binder& bind) override;

private:
    bool DrawAdRow();
    void FillRow(int idx, const ResourceItem* item, bool soldOut, bool isAd);
    void HopIn();
    void RevealRows();
    void WatchAdFor(int idx);
    void Deliver(const MerchantItem& row);
    void StepAside();
    void ReloadGold();
    MerchantResult DescribeVisit() const;

    /// This visit began with an advert row.
    bool _hasAd = false;
};

} // namespace ox
