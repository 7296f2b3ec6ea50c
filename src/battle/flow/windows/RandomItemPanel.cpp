/*
 * Draws three items, saves them, and lets three reels roll until they stop at them. The result
 * lies in `_items` before a reel turns, and the faces that flash by are drawn apart from it and
 * change nothing. A new offer passes through SetTerms, SetResult and Init, while a saved one skips
 * the draw and fills `_items` itself. Either way `_items` must be full before Init, because the
 * reels read it as they turn. OnClickOk then reports the choice and hands the item over.
 */
#include "battle/flow/windows/RandomItemPanel.h"

#include "account/player/GameManager.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/hud/tooltips/ItemInfoPanel.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "foundations/common/Collections.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/displays/Conditional.h"

namespace ox
{
namespace
{

/// Ids that agree but for their last digit are tiers of one item.
constexpr int FamilySize = 10;
/// After so many draws without a new family, an offer repeats one.
constexpr int MaxDraws = 200;

/// Each reel shows so many more quick faces than the one to its left.
constexpr int RoundsPerReel = 20;
// Taken off each reel, which makes it stop a quarter of a second sooner.
constexpr int RoundsSparedOnReroll = 5;
constexpr float RoundSeconds = 0.05f;
// One second in all, the same for each reel.
constexpr std::array SlowingSeconds{0.1f, 0.2f, 0.3f, 0.4f};
constexpr float SecondStrikeSeconds = 0.35f;

constexpr Vec2 OkBelowReroll{0, 205};
constexpr Vec2 OkAlone{0, 345};
constexpr Vec2 InfoOffset{-178, -100};

} // namespace

void RandomItemPanel::Show(int tier)
{
    ShowImpl(tier, -1, -1, true);
}

void RandomItemPanel::Show(SaveCraftPopup data)
{
    // Opens the window without drawing or rolling, since the saved items are put in place only
    // after this call.
    ShowImpl(data.tier, data.maxRerollCount, data.remainRerollCount, false);
    // `at` throws if the save holds fewer items than there are reels.
    for (int i = 0; i < OfferSize; ++i)
        _items[i] = data.items.at(i).ToItem();
    Save();
    Init(false);
}

void RandomItemPanel::Draw(int tier)
{
    SetTerms(tier, -1, -1);
    SetResult();
}

void RandomItemPanel::SetTerms(int tier, int maxRerollCount, int remainRerollCount)
{
    _tier = tier;
    _rerollMaxCount = maxRerollCount < 0 ? GameManager::Get().GetBuildingEffect("RerollCount", 0) : maxRerollCount;
    // Only a negative count is refilled. A saved 0 stays 0, so resuming a run gives no rerolls
    // back.
    _rerollCount = remainRerollCount < 0 ? _rerollMaxCount : remainRerollCount;
}

void RandomItemPanel::ShowImpl(int tier, int maxRerollCount, int remainRerollCount, bool init)
{
    SetTerms(tier, maxRerollCount, remainRerollCount);
    // The draw comes before Open, so the window stays closed when no item suits the run.
    if (init && !SetResult())
        return;

    Open();
    hud().CancelDrag();

    tierText->text = ToString(tier) + L("Tier");
    tierCond->SetValue(tier);
    tooltipText->text = Format(L("RandomItemCommentFormat"), tier);
    reRollButton->SetActive(_rerollCount > 0);
    // The place is chosen once, on opening. A reroll does not move the button, even when it was
    // the last one.
    okButton->node().anchoredPosition = _rerollCount > 0 ? OkBelowReroll : OkAlone;
    if (init)
        Init(false);
}

int RandomItemPanel::GetItemTier(int tier)
{
    const int upgradePercent = tier < RunRules::TopOfferTier ? GameManager::Get().GetBuildingEffect("WeaponUp", 0) : 0;
    // An effect of 15 gives the weights 85 and 15, so 15 of 100 items come one tier higher. At the
    // top tier the second weight is 0 and the tier stays as it is.
    return tier + Utility::GetWeightedRandom(std::array{100 - upgradePercent, upgradePercent});
}

const ResourceItem* RandomItemPanel::PickItem(std::span<const int> excepts) const
{
    // The tier is rolled anew for each pick, so the items of one offer can differ in tier.
    return ResourceItem::PickRandomItem(run().runFacts(), GetItemTier(_tier), {}, false, excepts);
}

const ResourceItem* RandomItemPanel::PickOutside(std::span<const int> families) const
{
    const ResourceItem* drawn = nullptr;
    for (int draws = 0; draws < MaxDraws; ++draws)
    {
        // A draw that finds nothing leaves the last find in place. The result is null only if no
        // draw found an item, and it repeats a family only if all draws missed a new one.
        if (const ResourceItem* item = PickItem())
            drawn = item;
        if (drawn && !Utility::Contains(families, drawn->id / FamilySize))
            break;
    }
    return drawn;
}

bool RandomItemPanel::SetResult()
{
    // Filled apart from `_items`, so a failed draw leaves the former offer whole.
    std::array<ItemPtr, OfferSize> offer;
    std::vector<int> families;
    for (ItemPtr& item : offer)
    {
        const ResourceItem* drawn = PickOutside(families);
        if (!drawn)
            return false;
        // Ids 31 and 34 both give family 3, so the next slot avoids them both.
        families.push_back(drawn->id / FamilySize);
        item = std::make_shared<Item>(drawn->id, true);
    }
    _items = offer;
    Save();
    return true;
}

void RandomItemPanel::Save()
{
    SaveCraftPopup saved{.saved = true,
                         .items = {},
                         .maxRerollCount = _rerollMaxCount,
                         .remainRerollCount = _rerollCount,
                         .tier = _tier};
    // Each slot must hold an item by now, as the pointers are followed unchecked.
    for (const ItemPtr& item : _items)
        saved.items.push_back(SaveItemData::From(*item));
    run().currentCraftPopup = std::move(saved);
    run().SaveGame(false);
}

void RandomItemPanel::Init(bool reroll)
{
    // Drops the choice of the former offer first: StopReel looks at it to decide on the highlight,
    // and the info panel would go on showing the old item.
    Select(NoSelection);
    okButton->interactable = false;
    reRollButton->interactable = false;
    rerollGroup->SetValue(0);
    reRollText->text = Format("{0} {1}/{2}", L("Reroll"), _rerollCount, _rerollMaxCount);

    for (int i = 0; i < OfferSize; ++i)
    {
        buttons[i]->interactable = false;
        // A roll still under way would keep changing the faces and stop the reel a second time.
        _tweens[i].Kill();
        // Reels 0, 1 and 2 get 20, 40 and 60 quick faces of 0.05 seconds. With the slow second at
        // the end they stop after 2, 3 and 4 seconds.
        _tweens[i] = Roll(i, RoundsPerReel * (i + 1) - (reroll ? RoundsSparedOnReroll : 0));
    }
}

Tween RandomItemPanel::Roll(int idx, int fastRounds)
{
    const Sequence roll(this);
    // The outer lambda may capture by reference because it is used only while Roll runs. The inner
    // one runs later, with the animation, and so holds copies.
    const auto addFace = [&](float seconds, bool avoidResult) {
        roll.AppendCallback([this, idx, avoidResult] { ShowRandomFace(idx, avoidResult); }).AppendInterval(seconds);
    };

    for (int round = 0; round < fastRounds; ++round)
        addFace(RoundSeconds, false);
    // The last face differs from the result, so that the reel is seen to stop.
    for (const float seconds : SlowingSeconds)
        addFace(seconds, seconds == SlowingSeconds.back());
    return roll.AppendCallback([this, idx] { StopReel(idx); });
}

void RandomItemPanel::ShowRandomFace(int idx, bool avoidResult)
{
    // Only the very id of the result is kept out, so another tier of the same item can still
    // appear. If the pick finds nothing, the reel keeps its face.
    const std::array result{_items[idx]->resItem->id};
    if (const ResourceItem* item = avoidResult ? PickItem(result) : PickItem())
        ShowFace(idx, *item);
    Audio::Play("se_event_smith_01");
}

void RandomItemPanel::ShowFace(int idx, const ResourceItem& item)
{
    const Node& reel = buttons[idx]->node();
    ItemInfoPanel::ShowIcon(*reel.Find("Icon")->Get<Image>(), item);
    reel.Find("Frame")->Get<ConditionalImage>()->SetValue(ItemInfoPanel::GetFrame(item));
}

void RandomItemPanel::StopReel(int idx)
{
    ShowFace(idx, *_items[idx]->resItem);
    // A stopped reel can be chosen while others still turn. Once one is chosen, reels that stop
    // later stay dark.
    Highlight(idx, _selectedIdx == NoSelection);
    Audio::Play("se_event_smith_02");
    buttons[idx]->interactable = true;

    // The last reel has the most rounds and stops last, so its stop unlocks the buttons for all.
    if (idx < OfferSize - 1)
        return;
    reRollButton->interactable = _rerollCount > 0;
    rerollGroup->SetValue(_rerollCount);
    okButton->interactable = true;
}

void RandomItemPanel::Highlight(int idx, bool on)
{
    buttons[idx]->node().Get<ConditionalRootGroup>()->SetValue(on);
}

void RandomItemPanel::Select(int idx)
{
    _selectedIdx = idx;
    randomItemCondGroup->SetValue(idx);
    // With NoSelection no index matches, and all highlights go out.
    for (int i = 0; i < OfferSize; ++i)
        Highlight(i, i == idx);

    noSelectedObject->SetActive(idx == NoSelection);
    if (idx == NoSelection)
        itemInfoPanel->Hide();
    else
        itemInfoPanel->Show(_items[idx]);
}

void RandomItemPanel::OnClickButton(int idx)
{
    Select(idx);
}

void RandomItemPanel::OnClickInfo(int idx)
{
    const Vec2 reelInWorld = run().mainCam->ScreenToWorld(buttons[idx]->node().position());
    // Uses the info panel of the HUD and not the window's own, so a look at an item does not
    // change the choice.
    hud().itemInfoPanel->Show(_items[idx], reelInWorld, InfoOffset);
}

void RandomItemPanel::OnClickOk()
{
    if (_selectedIdx == NoSelection)
        return;

    // Taking the index also clears it, so a second tap ends at the check above and no item is
    // given twice.
    const ItemPtr chosen = _items[std::exchange(_selectedIdx, NoSelection)];
    Report(*chosen);
    // Cleared before the item is added, so that no save from here on holds both the item and the
    // open offer.
    run().currentCraftPopup.reset();
    run().AddItem(chosen, true, true);
    hud().ShowItemReward(*chosen->resItem);

    Dismiss();
    Audio::Play("se_event_smith_02");
    Audio::Play("se_event_smith_02", 1, SecondStrikeSeconds);
    run().SaveGame(false);
}

void RandomItemPanel::Report(const Item& chosen) const
{
    // The rerolls used, not those left: with 3 allowed and 1 left, 2 are reported.
    run().gameCompleteRequestModel.craftResults.push_back({.item1 = _items[0]->resItem->id,
                                                           .item2 = _items[1]->resItem->id,
                                                           .item3 = _items[2]->resItem->id,
                                                           .selectedItem = chosen.resItem->id,
                                                           .reRollCount = _rerollMaxCount - _rerollCount});
}

void RandomItemPanel::ReRolll()
{
    // Counted before SetResult, which saves the count along with the new offer. StopReel enables
    // the button only while rerolls are left, which keeps the count from going below 0.
    --_rerollCount;
    SetResult();
    Init(true);
}

void RandomItemPanel::Bind(Binder& bind)
{
    bind.Field("tierText", tierText);
    bind.Field("buttons", buttons);
    bind.Field("okButton", okButton);
    bind.Field("reRollButton", reRollButton);
    bind.Field("reRollText", reRollText);
    bind.Field("rerollGroup", rerollGroup);
    bind.Field("randomItemCondGroup", randomItemCondGroup);
    bind.Field("itemInfoPanel", itemInfoPanel);
    bind.Field("noSelectedObject", noSelectedObject);
    bind.Field("tierCond", tierCond);
    bind.Field("tooltipText", tooltipText);
    bind.Handler("OnClickButton", &RandomItemPanel::OnClickButton);
    bind.Handler("OnClickInfo", &RandomItemPanel::OnClickInfo);
    bind.Handler("OnClickOk", &RandomItemPanel::OnClickOk);
    bind.Handler("ReRolll", &RandomItemPanel::ReRolll);
}

} // namespace ox
