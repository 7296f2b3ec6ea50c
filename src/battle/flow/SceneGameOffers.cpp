/*
 * Chooses who visits after a won block of stages, draws what the visitor offers and opens the
 * windows by timer. ScheduleVisitor only picks the visitor and starts the timer. DrawOffers fills
 * the held offers before that timer fires, and ShowDevil and CheckShowMerchant read them back. A
 * devil's visit leads on to the merchant check, whether or not a deal could be drawn.
 */
#include "battle/flow/RunRules.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/BasePanel.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/windows/DevilPanel.h"
#include "battle/flow/windows/MerchantPanel.h"
#include "battle/flow/windows/RandomItemPanel.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Enums.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceStage.h"

namespace ox
{
namespace
{

// Seconds after a won battle has settled.
constexpr float MerchantCheckDelay = 2.5f;
constexpr float DevilDelay = 3;
/// From the check for a merchant.
constexpr float MerchantDelay = 0.5f;

} // namespace

/// After a block of stages comes the devil or the merchant, unless a deal is still being paid for.
Scene_Game::Visitor Scene_Game::ScheduleVisitor(float settleSeconds)
{
    // A stage that pays for the deal takes one off the count and gets no visitor, not even when
    // the count reaches 0 here: with 1 left, the panel is given 0 and the result is still None.
    if (_devilEffectCount > 0)
    {
        mainUI->basePanel->SetDevil(--_devilEffectCount, _devilCond);
        return Visitor::None;
    }
    // _stage has already moved on when this runs. With a block of 5, say, winning stage 5 makes it
    // 6, and 6 % 5 is 1.
    if (_stage % RunRules::BlockLength != 1)
        return Visitor::None;

    mainUI->SetBasePanelEnabled(false);
    if (Random::Value() < RunRules::DevilChance(_winningStreak))
    {
        WorkTimer::Do(this, settleSeconds + DevilDelay, [this] { ShowDevil(); });
        return Visitor::Devil;
    }
    WorkTimer::Do(this, settleSeconds + MerchantCheckDelay, [this] { CheckShowMerchant(); });
    return Visitor::Merchant;
}

/// The next stage is saved before the windows open, so it must hold what they will offer.
void Scene_Game::DrawOffers(Visitor visitor)
{
    if (const int tier = ClearedStageValue("RandomItem"); tier > 0)
        mainUI->randomItemPanel->Draw(tier);
    // A devil's visit draws no wares here. CheckShowMerchant draws them itself once the devil is
    // done.
    if (visitor == Visitor::Devil)
        DrawDeal();
    else if (visitor == Visitor::Merchant)
        DrawWares();
}

/// Of the stage before the current one; 0 when it has none.
int Scene_Game::ClearedStageValue(std::string_view key) const
{
    // Stages count from 1 and the list from 0: after stage 5 is won _stage is 6, and index 4 is
    // stage 5.
    const ResourceStage* cleared = Utility::At(_resStages, _stage - 2);
    return cleared ? cleared->GetValueInt(key, 0) : 0;
}

void Scene_Game::DrawDeal()
{
    // The weighted pick is an index from 0, so index 0 means tier 1.
    const int tier = Utility::GetWeightedRandom(RunRules::DevilTierWeights(_winningStreak)) + 1;
    const DevilCondition cond = Utility::Pick(DevilPanel::GetConditions(tier));
    const std::vector<int> lives =
        ResourceItem::GetAllID([](const ResourceItem& item) { return item.HasValue("Heal"); });

    // When no reward can be picked the offer is left as it was, and ShowDevil takes an empty one
    // as no deal.
    if (const ResourceItem* reward = ResourceItem::PickRandomItem(runFacts(), tier, {}, false, lives))
        currentDevilPopup = {.saved = true, .cond = cond, .reward = SaveItemData::From(Item(reward->id, true))};
}

void Scene_Game::DrawWares()
{
    if (const int tier = ClearedStageValue("Merchant"); tier > 0)
        currentMerchantPopup = {.saved = true, .data = mainUI->merchantPanel->Draw(tier)};
}

void Scene_Game::ShowSmith()
{
    if (currentCraftPopup)
        mainUI->randomItemPanel->Show(*currentCraftPopup);
}

void Scene_Game::ShowDevil()
{
    // The deal is usually held already, from DrawOffers or from a loaded run; drawing here is the
    // fallback.
    if (!currentDevilPopup)
        DrawDeal();
    if (!currentDevilPopup)
    {
        CheckShowMerchant();
        return;
    }

    // Both are copied out, since the answer's handler resets currentDevilPopup before it uses
    // them.
    const DevilCondition cond = currentDevilPopup->cond;
    const ItemPtr reward = currentDevilPopup->reward.ToItem();
    mainUI->devilPanel->Show(cond, reward,
                             {this, [=, this](bool accept) { HandleDevilPopupResult(cond, reward, accept); }});
    mainUI->SetBasePanelEnabled(true);
}

void Scene_Game::HandleDevilPopupResult(DevilCondition cond, ItemPtr rewardItem, bool accept)
{
    // Dropped before the save below, so that the settled deal is not stored as still open.
    currentDevilPopup.reset();
    gameCompleteRequestModel.devilResults.push_back(
        {_stage, std::string(Utility::EnumName(cond)), rewardItem->resItem->id, accept});
    if (accept)
        AcceptDeal(cond, rewardItem);
    CheckShowMerchant();
    SaveGame(false);
}

void Scene_Game::AcceptDeal(DevilCondition cond, const ItemPtr& reward)
{
    // Damage is paid at once with one life. The other conditions are paid over the coming stages,
    // one count for each that is won.
    const bool costsLife = cond == DevilCondition::Damage;
    if (costsLife)
        SetLife(_life - 1, true);
    else
    {
        _devilCond = cond;
        _devilEffectCount = DevilPanel::GetEffectStageCount(cond);
    }

    AddItem(reward, true, true);
    mainUI->ShowItemReward(*reward->resItem);

    if (costsLife)
        CheckLifeAnim();
    else
    {
        // The enemies were set up before the deal, so the stage is built again now that _devilCond
        // and its count are in place.
        ClearEnemies();
        InitStage();
    }
    mainUI->basePanel->SetDevil(_devilEffectCount, cond);
}

Task<> Scene_Game::CheckShowMerchant()
{
    if (!currentMerchantPopup)
        DrawWares();
    // A copy is held across the wait, so a change to currentMerchantPopup in the meantime does not
    // alter what the window gets.
    if (const std::optional<SaveMerchantPopup> visit = currentMerchantPopup)
    {
        mainUI->SetBasePanelEnabled(false);
        co_await Wait::Seconds(MerchantDelay);
        mainUI->merchantPanel->Show(visit->data);
    }
    // Reached without a merchant too, which gives back the buttons that ScheduleVisitor switched
    // off.
    mainUI->SetBasePanelEnabled(true);
}

} // namespace ox
