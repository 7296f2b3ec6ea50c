/*
 * Shows the shop held in `GameManager::currentShop` and keeps it current. Game changes subscribed
 * to in `Awake` lead to `Reload`, which fills the entries, stacks the sections by how many daily
 * offers are active and writes the countdowns. Between reloads `Update` compares a snapshot of
 * what the countdowns would say with the last one written, and rewrites them on a difference.
 * Moves of the list share one tween, and the opening of boxes is left to `gachaPanel`.
 */
#include "lobby/shop/ShopPanel.h"

#include "account/player/Links.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/ui/windows/Fading.h"
#include "lobby/bars/BottomPanel.h"
#include "lobby/shop/BuyConfirmPanel.h"
#include "lobby/shop/Countdown.h"
#include "lobby/shop/GachaItem.h"
#include "lobby/shop/GachaPanel.h"
#include "lobby/shop/SeenOffers.h"
#include "services/experience/SelectExpPanel.h"

#include <algorithm>
#include <array>

namespace ox
{
namespace
{

// Up to three active daily offers take the one-row height, four or more the two-row height.
constexpr int OffersPerRow = 3;
constexpr float OneRowDailyHeight = 600;
constexpr float TwoRowDailyHeight = 920;
constexpr float BoxAreaHeight = 1560;
constexpr float GoldAreaHeight = 560;
constexpr float LinkAreaHeight = 200;
constexpr float ScrollSeconds = 0.5f;

template <class Entry>
void Fill(const std::vector<Ref<Entry>>& entries, const std::vector<ShopItemModel>& offers)
{
    // Entries without an offer are given an empty model, so that nothing from an earlier shop
    // stays on them. Offers beyond the last entry are passed over.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i]->Init(i < offers.size() ? offers[i] : ShopItemModel());
}

std::string CountdownText(std::string_view labelKey, DateTime end, bool countsDays = false)
{
    return Format("{0}: {1}", L(labelKey), DurationText(end - DateTime::Now(), countsDays));
}

void FlyKeys(int boxItemId, int count)
{
    GetMoneyEffect& effect = *BottomPanel::Instance->shopBoxKeyEffect;
    effect.prefab->sprite = ResourceShopItem::GetKeyImage(boxItemId);
    effect.Show(count, {effect, [] { Audio::Play("se_bag_open"); }});
    Audio::Play("se_battle_lose");
}

} // namespace

void ShopPanel::Awake()
{
    Instance = this;
    // The panel stays invisible until `OnPanelEnabled` fades it in.
    canvasGroup->alpha = 0;
    for (int slot = 0; slot < std::ssize(dailyItems); ++slot)
        dailyItems[slot]->SetDaily(true, slot);

    using enum GameManager::CallbackType;
    for (const auto change : {Gold, Cash, CardExp, CardLevelUp, Gacha})
        GameManager::Get().Subscribe(change, this, [this] { Reload(); });
}

void ShopPanel::Init()
{
    if (HasServer())
        Reload();
}

void ShopPanel::OnPanelEnabled()
{
    BaseLobbyPanel::OnPanelEnabled();
    FadeIn();
    // Asked before `Remember` records the present offers, since the badge depends on what was
    // recorded at an earlier visit.
    if (SeenOffers::AreOutdated())
        dailyNewBadge->SetActive(true);
    SeenOffers::Remember();
    BottomPanel::Instance->Reload();
}

void ShopPanel::OnPanelSetStart()
{
    BaseLobbyPanel::OnPanelSetStart();
    // The exchange clears the flag as it reads it, so one request to keep the position holds for
    // one visit.
    if (!std::exchange(skipScrollInit, false))
        ScrollTo(0);
}

void ShopPanel::Reload()
{
    const ShopResponseModel& shop = GameManager::Get().currentShop;
    Fill(dailyItems, shop.dailyItems);
    Fill(gachaItems, shop.gachaItems);
    SetGachaKey(shop.box1Key, shop.box2Key, shop.box3Key);
    SetGachaStack(shop.box1Stack, shop.box2Stack, shop.box3Stack);
    Fill(goldItems, shop.goldItems);
    // Must follow the filling of `dailyItems`, because it counts the entries that are active now.
    PlaceSections();
    ReloadCountdowns();
}

void ShopPanel::PlaceSections()
{
    const auto offers = std::ranges::count_if(dailyItems, [](const auto& entry) { return entry->IsActive(); });
    // With four active offers the daily area is 920 high, so the boxes start at -920, the gold
    // offers at -2480 and the links at -3040, and the content is 3240 high. With none, the boxes
    // move up to 0 and the content shrinks to 2320.
    const float dailyHeight = offers == 0 ? 0 : offers <= OffersPerRow ? OneRowDailyHeight : TwoRowDailyHeight;
    dailyArea->SetActive(offers > 0);

    float depth = 0;
    const auto append = [&depth](Node& section, float height) {
        section.anchoredPosition = {0, -depth};
        depth += height;
    };
    append(*dailyArea, dailyHeight);
    append(*boxArea, BoxAreaHeight);
    append(*goldArea, GoldAreaHeight);
    append(*LinkArea, LinkAreaHeight);
    layoutContent->sizeDelta.y = depth;
}

// `_countdowns` is empty until the first reload, and an empty optional equals no snapshot, so the
// first comparison leads to a write.
void ShopPanel::Update()
{
    // Written again only when they would read otherwise.
    if (CountdownsNow() != _countdowns)
        ReloadCountdowns();
}

ShopPanel::Countdowns ShopPanel::CountdownsNow() const
{
    const ShopResponseModel& shop = GameManager::Get().currentShop;
    const DateTime now = DateTime::Now();
    // Cut to whole seconds, so 1999 ms count as 1 and the snapshot changes once a second, not at
    // each frame. A time already past stays at 0 and causes no further rewriting.
    const auto wholeSeconds = [](TimeSpan left) { return std::max(left, TimeSpan()).milliseconds / 1000; };
    return {.secondsToNewDay = wholeSeconds(shop.nextRefreshTime_() - now),
            .secondsToFreeBox = wholeSeconds(shop.nextBox2FreeTime_() - now),
            .isFree = {IsGachaFree(1), IsGachaFree(2)},
            .locale = Localizer::Instance().currentLocale()};
}

void ShopPanel::ReloadCountdowns()
{
    // Taken before the texts are made, which read the clock again. Should a second turn in
    // between, the next `Update` finds a difference and writes them anew.
    _countdowns = CountdownsNow();
    const ShopResponseModel& shop = GameManager::Get().currentShop;
    const DateTime newDay = shop.nextRefreshTime_();
    expRefreshTime->text = gachaRefreshTime->text = CountdownText("TimeLeft", newDay);

    // The first box opens free every day, the second every few days.
    const std::array freeTimeTexts{CountdownText("FreeGet", newDay),
                                   CountdownText("FreeGet", shop.nextBox2FreeTime_(), true)};
    // `box` counts from 0 while `IsGachaFree` takes tiers from 1. The checked `at` comes first, so
    // the plain index after it is within range.
    for (int box = 0; box < std::ssize(freeTimeTexts); ++box)
    {
        const bool isFree = IsGachaFree(box + 1);
        gachaItems.at(box)->SetFree(isFree);
        gachaItems[box]->SetFreeTime(isFree, freeTimeTexts[box]);
    }
}

bool ShopPanel::IsGachaFree(int tier) const
{
    // Free openings are kept as entries in the same list as the daily offers. A tier without a
    // free slot, a list too short to reach it, a sold-out entry and an empty one with item 0 all
    // mean that nothing is free.
    const std::vector<ShopItemModel>& offers = GameManager::Get().currentShop.dailyItems;
    const std::optional<int> slot = GachaItem::FreeSlotOf(tier);
    return slot && *slot < std::ssize(offers) && !offers[*slot].soldOut && offers[*slot].itemId > 0;
}

void ShopPanel::SetGachaKey(int box1Key, int box2Key, int box3Key)
{
    const std::array keys{box1Key, box2Key, box3Key};
    bool hasFlown = false;
    for (int box = 0; box < BoxCount; ++box)
    {
        // The old count has to be read before `SetKey` replaces it. A negative one is not taken as
        // a base, so no keys fly then.
        const int before = gachaItems.at(box)->keyCount();
        gachaItems[box]->SetKey(keys[box]);
        // The exchange stands last, so only a real rise uses up the single flight. If the first
        // box goes from 2 to 5 keys and the second from 0 to 1, three keys fly for the first and
        // the second changes silently.
        if (before >= 0 && keys[box] > before && !std::exchange(hasFlown, true))
            FlyKeys(Rules::FirstBoxId + box, keys[box] - before);
    }
}

void ShopPanel::SetGachaStack(int box1Stack, int box2Stack, int box3Stack)
{
    const std::array stacks{box1Stack, box2Stack, box3Stack};
    for (int box = 0; box < BoxCount; ++box)
        gachaItems.at(box)->SetStack(stacks[box]);
}

void ShopPanel::ScrollToGoldOffers()
{
    // The furthest the list can move before its end leaves the bottom of the panel. With content
    // 3240 high, a panel of 1920 and the gold offers at -2480, the limit is 1320, so the list
    // stops there instead of at 2480.
    const float listEnd = layoutContent->size().y - node().size().y;
    ScrollTo(std::min(-goldArea->anchoredPosition.y, listEnd));
}

void ShopPanel::ScrollTo(float y)
{
    // Ends a move still under way, so that two tweens never pull the list to different places.
    _scrollTween.Kill();
    // A drag or a fling would fight the move, so the list takes none until the move is over.
    scrollView->SetEnabled(false);
    _scrollTween = Tweens::MoveAnchoredY(*layoutContent, y, ScrollSeconds).OnComplete(this, [this] {
        scrollView->SetEnabled(true);
    });
}

void ShopPanel::ReplayHeldGacha()
{
    gachaPanel->ReplayHeld();
}

void ShopPanel::ShowBoxesGivenAlready(int itemId, std::vector<GachaResultCollection> boxes, std::size_t index)
{
    // Also ends the chain: each call shows one box and hands on `index + 1`, until that reaches
    // the size. An unknown item or one that is not a gacha shows nothing.
    const ResourceShopItem* item = ResourceShopItem::Get(itemId);
    if (!item || item->type != ResourceShopItem::Type::Gacha || index >= boxes.size())
        return;
    // The callback keeps its own copy of `boxes`, as the parameter is gone by the time a later
    // call needs it.
    gachaPanel->Show(*item, boxes[index],
                     {this, [this, itemId, boxes, index] { ShowBoxesGivenAlready(itemId, boxes, index + 1); }});
}

void ShopPanel::OnClickDailyInfo()
{
    Fading::In(*expInfoPopup);
}

void ShopPanel::OnClickBoxInfo()
{
    Fading::In(*gachaInfoPopup);
}

void ShopPanel::OnClickProvabilityInfo()
{
    Links::Open("boxOdds");
}

void ShopPanel::Bind(Binder& bind)
{
    BaseLobbyPanel::Bind(bind);
    bind.Field("dailyArea", dailyArea);
    bind.Field("boxArea", boxArea);
    bind.Field("goldArea", goldArea);
    bind.Field("LinkArea", LinkArea);
    bind.Field("layoutContent", layoutContent);
    bind.Field("scrollView", scrollView);
    bind.Field("dailyItems", dailyItems);
    bind.Field("dailyNewBadge", dailyNewBadge);
    bind.Field("gachaItems", gachaItems);
    bind.Field("goldItems", goldItems);
    bind.Field("buyConfirmPanel", buyConfirmPanel);
    bind.Field("gachaPanel", gachaPanel);
    bind.Field("selectExpPanel", selectExpPanel);
    bind.Field("expRefreshTime", expRefreshTime);
    bind.Field("gachaRefreshTime", gachaRefreshTime);
    bind.Field("expInfoPopup", expInfoPopup);
    bind.Field("gachaInfoPopup", gachaInfoPopup);
    bind.Handler("OnClickDailyInfo", &ShopPanel::OnClickDailyInfo);
    bind.Handler("OnClickBoxInfo", &ShopPanel::OnClickBoxInfo);
    bind.Handler("OnClickProvabilityInfo", &ShopPanel::OnClickProvabilityInfo);
}

} // namespace ox
