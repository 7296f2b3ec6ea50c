#pragma once

#include "account/wire/Responses.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/Text.h"
#include "foundations/common/text/Localizer.h"
#include "lobby/BaseLobbyPanel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ox
{

class BuyConfirmPanel;
class ScrollRect;
class GachaItem;
class GachaPanel;
class SelectExpPanel;
class ShopItem;

/// The shop screen: the daily offers, the boxes and the gold offers of `GameManager::currentShop`, in one list.
class ShopPanel : public BaseLobbyPanel
{
public:
    static inline Ref<ShopPanel> Instance;

    /// The sections, which hang from the top of `layoutContent`.
    Ref<Node> dailyArea;
    Ref<Node> boxArea;
    Ref<Node> goldArea;
    Ref<Node> LinkArea;
    Ref<Node> layoutContent;
    /// Takes no drag while the list is moved to a place.
    Ref<ScrollRect> scrollView;

    std::vector<Ref<ShopItem>> dailyItems;
    Ref<Node> dailyNewBadge;
    std::vector<Ref<GachaItem>> gachaItems;
    std::vector<Ref<ShopItem>> goldItems;

    Ref<BuyConfirmPanel> buyConfirmPanel;
    Ref<GachaPanel> gachaPanel;
    Ref<SelectExpPanel> selectExpPanel;

    /// Both count down to the new day.
    Ref<Text> expRefreshTime;
    Ref<Text> gachaRefreshTime;
    Ref<CanvasGroup> expInfoPopup;
    Ref<CanvasGroup> gachaInfoPopup;

    /// The next visit leaves the list where it stands.
    bool skipScrollInit = false;

    void Init() override;
    void OnPanelEnabled() override;
    void OnPanelSetStart() override;
    void Reload();

    /// Whether the box of that tier, from 1, has a free opening left.
    bool IsGachaFree(int tier) const;
    /// The first count that has risen flies its new keys to the tab bar.
    void SetGachaKey(int box1Key, int box2Key, int box3Key);
    void SetGachaStack(int box1Stack, int box2Stack, int box3Stack);

    /// Brings the gold offers to the top, or as near as a screen's height above the list's end allows.
    void ScrollToGoldOffers();
    /// Opens the box whose results an interrupted opening left stored, if there is one.
    void ReplayHeldGacha();
    /// Opens, one after the other, boxes whose contents the account holds already: bought before the game was closed,
    /// their answer came only at the next sign-in.
    void ShowBoxesGivenAlready(int itemId, std::vector<GachaResultCollection> boxes, std::size_t index = 0);

    void OnClickDailyInfo();
    void OnClickBoxInfo();
    void OnClickProvabilityInfo();

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void Update() override;

private:
    /// All that the countdowns show: the whole seconds left, which boxes open free, and in which language.
    struct Countdowns
    {
        std::int64_t secondsToNewDay = 0;
        std::int64_t secondsToFreeBox = 0;
        std::array<bool, 2> isFree{};
        Localizer::Locale locale = Localizer::Locale::None;

        bool operator==(const Countdowns&) const = default;
    };

    void PlaceSections();
    Countdowns CountdownsNow() const;
    void ReloadCountdowns();
    void ScrollTo(float y);

    Tween _scrollTween;
    /// What the countdowns were last written for.
    std::optional<Countdowns> _countdowns;
};

} // namespace ox
