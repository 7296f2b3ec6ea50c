/*
 * Shows the run's counters and prices and turns button presses into purchases. The state lives in
 * `Scene_Game`: the handlers ask it to take gold and to add the hero, item or slot, and the
 * `Reload` methods read it back into the labels. Stage, life and summon chance are passed on to
 * the stage bar. `SetGold` also recolours the prices, so it has to run whenever either the gold or
 * a price changes.
 */
#include "battle/flow/hud/MainUI.h"

#include "battle/board/grid/UnitGrid.h"
#include "battle/board/view/TouchCamera2.h"
#include "battle/flow/IBattleTutorial.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/BasePanel.h"
#include "battle/flow/hud/tooltips/UnitInfoPanel.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Colors.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/PriceLabel.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/Gauge.h"
#include "foundations/ui/windows/CenterText.h"

namespace ox
{

namespace
{

/// The chances of a bought item's tiers, from tier 1.
constexpr std::array RandomItemTierWeights{60, 30, 10};
/// From this many field slots on, the counter warns of an empty one.
constexpr int WarnedSlotCount = 4;
constexpr float SlotFlashSeconds = 0.2f;

void ShowAffordable(Text& label, int price, int gold)
{
    ColorPrice(label, price <= gold);
}

} // namespace

void MainUI::Init()
{
    UnitInfoPanel::Instance = unitInfoPanel;
    ReloadUnitCount();
    // The random item and the field slot start closed, and this call also fills in the gold
    // through `SetGold`.
    ReloadButtons(false);
    ReloadStageText(false);
    ReloadDevButtons();
    centerText->Hide();
    goldRewardText->Hide();
    bossHpBar->SetActive(false);

    // A change of theme sets the run up a second time.
    TouchCamera2& touchCamera = *Scene_Game::Instance->touchCamera;
    // Removing first keeps a repeated `Init` from leaving this listener registered twice, which
    // would handle each touch twice.
    touchCamera.RemoveListener(this);
    touchCamera.AddListener(this);
}

void MainUI::SetGold(int value)
{
    goldText->text = ToString(value);
    // A price equal to the gold at hand counts as affordable.
    ShowAffordable(*randomHeroCost, getRandomHeroCost(), value);
    ShowAffordable(*randomItemCost, getRandomItemCost(), value);
    ShowAffordable(*upgradeSlotCost, getUpgradeSlotCost(), value);
}

void MainUI::SetHp(int value)
{
    basePanel->SetLife(value);
}

void MainUI::ReloadUnitCount()
{
    const int count = static_cast<int>(Scene_Game::Instance->fieldUnits.size());
    const int slots = Scene_Game::Instance->maxUnitCount();
    // With 3 units, 5 slots give a red 3, while 3 slots give plain text because the field is full.
    // With 2 units on 3 slots there is no warning either, as 3 is below the threshold.
    const bool warns = slots >= WarnedSlotCount && count != slots;
    unitCountText->text = Format(warns ? "<color=#ff1111>{0}</color>/{1}" : "{0}/{1}", count, slots);
}

void MainUI::HighlightSlot()
{
    // The second tint returns the text to white, so the flash leaves no colour behind.
    Sequence(this)
        .Append(Tweens::Tint(*unitCountText, Colors::red, SlotFlashSeconds))
        .Append(Tweens::Tint(*unitCountText, Colors::white, SlotFlashSeconds));
}

// The hero button is left as it is, since the flag does not concern it. Prices are written even to
// the labels that are hidden.
void MainUI::ReloadButtons(bool enableButtons)
{
    randomItemButton->interactable = enableButtons;
    upgradeSlotButton->interactable = enableButtons;
    randomItemCost->SetActive(enableButtons);
    upgradeSlotCost->SetActive(enableButtons);

    randomHeroCost->text = ToString(getRandomHeroCost());
    randomItemCost->text = ToString(getRandomItemCost());
    upgradeSlotCost->text = ToString(getUpgradeSlotCost());
    // Comes last, so that the colours are judged by the gold and prices as they now stand.
    SetGold(Scene_Game::Instance->gold());
}

void MainUI::ReloadStageText(bool win)
{
    basePanel->SetStage(Scene_Game::Instance->stage());
    if (win)
        basePanel->rewardArea->SetValue(BasePanel::Hidden);
}

void MainUI::SetSummonChance(int count)
{
    basePanel->SetSummonChance(count);
}

void MainUI::SetBasePanelEnabled(bool enabled)
{
    basePanel->canvasGroup->interactable = enabled;
}

CanvasGroup& MainUI::GetStageBarGroup()
{
    return *basePanel->canvasGroup;
}

int MainUI::getUpgradeSlotCost() const
{
    const int bought = Scene_Game::Instance->slot();
    // The number already bought is the index of the next price: 0 gives 5 and 3 gives 20. From 4
    // on the index would pass the end, so the last price, 20, is used.
    return bought < std::ssize(upgradeSlotCosts) ? upgradeSlotCosts.at(bought) : upgradeSlotCosts.back();
}

void MainUI::OnClickStart()
{
    // The method is public and can be called without a press, so it checks the button's state
    // itself.
    if (!Scene_Game::Instance->isStageStarted() && startButton->interactable)
        Scene_Game::Instance->StartStage();
}

void MainUI::OnClickRandomHero()
{
    Scene_Game& game = *Scene_Game::Instance;
    // Room on the bench is checked before paying, so a full bench costs no gold.
    if (game.waitingGrid->GetEmptyPos() == NoCell)
    {
        ShowToast(L("FieldSlotFull"));
        return;
    }
    if (!game.ConsumeGold(getRandomHeroCost()))
        return;

    // The tutorial names the hero in place of a random draw. This path also returns before the
    // save below.
    if (game.isTutorial() && tutorialPanel)
    {
        game.AddUnitToWaitings(tutorialPanel->GetHero(), 1);
        return;
    }
    game.GenRandomHero();
    game.SaveGame(false);
}

void MainUI::OnClickRandomItem()
{
    Scene_Game& game = *Scene_Game::Instance;
    if (!randomItemButton->interactable)
        return;

    // The weighted pick is an index from 0, hence the 1 added. The weights sum to 100, so tier 1
    // comes up 60 times in 100 and tier 3 comes up 10 times.
    const int tier = Utility::GetWeightedRandom(RandomItemTierWeights) + 1;
    const ResourceItem* item = ResourceItem::PickRandomItem(game.runFacts(), tier);
    // The item is tested first: when none could be picked, `ConsumeGold` is not called and nothing
    // is paid.
    if (item && game.ConsumeGold(getRandomItemCost()))
        game.GetItem(item->id);
}

void MainUI::OnClickUpgradeSlot()
{
    Scene_Game& game = *Scene_Game::Instance;
    // The order matters here too, as gold is taken only if the button is open. The price is read
    // before `SlotUp` raises it.
    if (!upgradeSlotButton->interactable || !game.ConsumeGold(getUpgradeSlotCost()))
        return;

    ShowToast(L("FieldExpanded"));
    game.SlotUp(1);
    // Runs after `SlotUp` so that the label shows the next price: the first slot costs 5, and then
    // 10 is shown. The flag stays true because the sale was open.
    ReloadButtons(true);
    // Saving last stores the payment and the new slot together.
    game.SaveGame(false);
}

void MainUI::Bind(Binder& bind)
{
    bind.Field("canvasGroup", canvasGroup);
    bind.Field("safeArea", safeArea);
    bind.Field("black", black);
    bind.Field("pauseButton", pauseButton);
    bind.Field("tutorialPauseButton", tutorialPauseButton);
    // The remaining fields are bound in groups by the helpers, and each is reached only through
    // this method.
    BindStageBar(bind);
    BindNotices(bind);
    BindWindows(bind);
    BindDevelopment(bind);
}

void MainUI::BindStageBar(Binder& bind)
{
    bind.Field("basePanelTransform", basePanelTransform);
    bind.Field("basePanel", basePanel);
    bind.Field("basePanelBG", basePanelBG);
    bind.Field("sellArea", sellArea);
    bind.Field("sellPoint", sellPoint);
    bind.Field("sellAreaText", sellAreaText);
    bind.Field("goldText", goldText);
    bind.Field("unitCountText", unitCountText);
    bind.Field("startButton", startButton);
    bind.Field("randomHeroButton", randomHeroButton);
    bind.Field("randomHeroCost", randomHeroCost);
    bind.Field("randomItemButton", randomItemButton);
    bind.Field("randomItemCost", randomItemCost);
    bind.Field("upgradeSlotButton", upgradeSlotButton);
    bind.Field("upgradeSlotCost", upgradeSlotCost);
    // These strings are the names by which files refer to the handlers, so they must stay in step
    // with the files, whatever the methods are called.
    bind.Handler("OnClickStart", &MainUI::OnClickStart);
    bind.Handler("OnClickRandomHero", &MainUI::OnClickRandomHero);
    bind.Handler("OnClickRandomItem", &MainUI::OnClickRandomItem);
    bind.Handler("OnClickUpgradeSlot", &MainUI::OnClickUpgradeSlot);
}

} // namespace ox
