/*
 * Shows and hides what the battle HUD tells the player: toasts, reward lines, the overtime panel,
 * info panels and the loading cover. Most methods hand the call straight to a bound panel, so
 * `BindNotices` and `BindWindows` have to run before them. Only the overtime slide keeps state
 * here, a flag and a running tween, so that repeated or reversed calls do not disturb each other.
 */
#include "battle/flow/IBattleTutorial.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/BasePanel.h"
#include "battle/flow/hud/DealMeterPanel.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/hud/tooltips/ItemInfoPanel.h"
#include "battle/flow/hud/tooltips/SkillInfoPanel.h"
#include "battle/flow/hud/tooltips/UnitInfoPanel.h"
#include "battle/flow/windows/DevilPanel.h"
#include "battle/flow/windows/GameOverPanel.h"
#include "battle/flow/windows/MerchantPanel.h"
#include "battle/flow/windows/PausePanel.h"
#include "battle/flow/windows/RandomItemPanel.h"
#include "battle/flow/windows/RevivePanel.h"
#include "battle/flow/windows/SelectItemPanel.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Binder.h"
#include "foundations/ui/displays/Gauge.h"
#include "foundations/ui/windows/CenterText.h"
#include "foundations/ui/windows/Fading.h"
#include "foundations/ui/windows/Popup.h"

namespace ox
{

namespace
{

/// When the first line of rewarded items opens, how much later each next one, and when they have all had their time.
constexpr float FirstRewardSeconds = 0.6f;
constexpr float NextRewardSeconds = 0.3f;
constexpr float RewardEndSeconds = 1.5f;

// Anchored x of the overtime panel while it is hidden; its shown position is 0.
constexpr float OvertimeHiddenX = -130;
constexpr float OvertimeSlideSeconds = 0.3f;
constexpr float LoadingFadeSeconds = 0.5f;

} // namespace

void MainUI::ShowToast(const std::string& text)
{
    centerText->Show(text);
}

void MainUI::ShowItemReward(const ResourceItem& resItem)
{
    // A single item takes the first line with a delay of 0, which leaves it the full 1.5 seconds.
    ShowItemReward({&resItem}, false);
}

void MainUI::ShowItemReward(const std::vector<const ResourceItem*>& items, bool setDelay)
{
    // The loop runs over the lines, not the items: spare lines are hidden so that no earlier
    // reward stays on them, and items beyond the last line are not shown.
    for (std::size_t i = 0; i < itemRewardText.size(); ++i)
    {
        if (i >= items.size())
        {
            itemRewardText[i]->Hide();
            continue;
        }
        const float delay = setDelay ? FirstRewardSeconds + NextRewardSeconds * static_cast<float>(i) : 0;
        itemRewardText[i]->ShowItem(*items[i], delay, std::max(RewardEndSeconds - delay, 0.0f));
    }
}

void MainUI::ShowBattleAnim(std::string_view trigger)
{
    battleAnim->SetActive(true);
    battleAnim->SetTrigger(trigger);
}

void MainUI::ShowOvertime(bool shown)
{
    // A repeated call with the same state must not restart the slide.
    if (shown == _overtimeShowed)
        return;

    _overtimeShowed = shown;
    if (shown)
        overtimePanel->SetActive(true);
    // When the state flips within the 0.3 seconds of a slide, the old tween has to stop, or two of
    // them would pull the panel's x in opposite directions.
    _overtimeSlide.Kill();
    // The panel is switched off only after it has slid out. The callback reads the flag, so the
    // same code leaves the panel active after sliding in.
    _overtimeSlide = Tweens::MoveAnchoredX(*overtimePanel, shown ? 0 : OvertimeHiddenX, OvertimeSlideSeconds)
                         .OnComplete(this, [this] { overtimePanel->SetActive(_overtimeShowed); });
}

Gauge& MainUI::GetBossHpBar()
{
    // The caller drives the gauge directly through this reference, which is valid only once
    // `BindNotices` has filled the field.
    return *bossHpBar;
}

Gauge& MainUI::GetBossManaBar()
{
    return *bossManaBar;
}

void MainUI::ShowUnitInfo(GameUnit& unit, Vec2 corner)
{
    unitInfoPanel->Show(unit, corner);
}

void MainUI::ShowItemInfo(const ItemPtr& item, Vec2 worldPoint)
{
    itemInfoPanel->Show(item, worldPoint);
}

void MainUI::ShowItemChoice(std::vector<ItemPtr> pool, Callback<std::vector<ItemPtr>> onChosen)
{
    selectItemPanel->Show(pool, std::move(onChosen));
}

void MainUI::HideInfoPanels()
{
    // Each panel gets the call whether or not it is open. `SetCamPosition` relies on this when the
    // view changes.
    unitInfoPanel->Hide();
    itemInfoPanel->Hide();
    skillInfoPanel->Hide();
    basePanel->HidePopup();
}

void MainUI::ShowLoading(bool shown)
{
    // As the last sibling the cover is drawn over the others, both while it comes and while it
    // fades away.
    loadingPanel->node().SetAsLastSibling();
    safeArea->SetActive(!shown);
    // The fade in is completed at once, so the cover is there immediately. On the way out the safe
    // area is already active again and is what the half-second fade reveals.
    if (shown)
        Fading::In(*loadingPanel).Complete();
    else
        Fading::Out(*loadingPanel, LoadingFadeSeconds);
}

void MainUI::ShowLoadingPopup(bool shown)
{
    Fading::Show(*loadingPopup, shown);
}

void MainUI::ShowRestRetry()
{
    restRetryPanel->SetActive(true);
}

void MainUI::OnClickRestRetry()
{
    // The panel closes before the retry starts, so if the retry should ask for it again, it stays
    // open.
    restRetryPanel->SetActive(false);
    Scene_Game::Instance->RestRetry();
}

void MainUI::BindNotices(Binder& bind)
{
    bind.Field("centerText", centerText);
    bind.Field("goldRewardText", goldRewardText);
    bind.Field("itemRewardText", itemRewardText);
    bind.Field("trumpets", trumpets);
    bind.Field("battleAnim", battleAnim);
    bind.Field("overtimePanel", overtimePanel);
    bind.Field("bossHpBar", bossHpBar);
    bind.Field("bossManaBar", bossManaBar);
    bind.Field("bossIcon", bossIcon);
    bind.Field("bossLevelIcon", bossLevelIcon);
    bind.Field("rankingTimer", rankingTimer);
    bind.Field("rankingTimerTextLeft", rankingTimerTextLeft);
    bind.Field("rankingTimerTextCenter", rankingTimerTextCenter);
    bind.Field("rankingTimerTextRight", rankingTimerTextRight);
    bind.Field("rankingMeter", rankingMeter);
    bind.Field("rankingMeterText", rankingMeterText);
    bind.Field("unitInfoPanel", unitInfoPanel);
    bind.Field("itemInfoPanel", itemInfoPanel);
    bind.Field("skillInfoPanel", skillInfoPanel);
    bind.Field("dealMeterPanel", dealMeterPanel);
}

void MainUI::BindWindows(Binder& bind)
{
    bind.Field("randomItemPanel", randomItemPanel);
    bind.Field("selectItemPanel", selectItemPanel);
    bind.Field("devilPanel", devilPanel);
    bind.Field("merchantPanel", merchantPanel);
    bind.Field("revivePanel", revivePanel);
    bind.Field("gameOverPanel", gameOverPanel);
    bind.Field("pausePanel", pausePanel);
    bind.Field("skipTutorialPanel", skipTutorialPanel);
    // This field may stay empty, which is why `HandBack` tests it before asking whether the
    // tutorial is shown.
    bind.Optional("tutorialPanel", tutorialPanel);
    bind.Field("popup", popup);
    bind.Field("restRetryPanel", restRetryPanel);
    bind.Field("loadingPanel", loadingPanel);
    bind.Field("loadingPopup", loadingPopup);
    bind.Handler("OnClickRestRetry", &MainUI::OnClickRestRetry);
}

} // namespace ox
