#pragma once

#include "battle/board/IBattleHud.h"
#include "battle/board/view/TouchListener.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ox
{

class Animator;
class BasePanel;
class Button;
class CenterText;
class DealMeterPanel;
class DevDeckPanel;
class DevMenu;
class DevOptionPanel;
class DevilPanel;
class GameOverPanel;
class IBattleTutorial;
class Image;
class InputPopup;
class ItemInfoPanel;
class MerchantPanel;
class PausePanel;
class Popup;
class RandomItemPanel;
class ResourceItem;
class RevivePanel;
class SafeArea;
class SelectItemPanel;
class SkillInfoPanel;
class Text;
class UnitInfoPanel;

/// The battle's head-up display, on the root of the template "Battle/Hud". It runs the buy and start buttons, moves the
/// camera between its views with the stage bar in tow, and holds every window of the scene.
class MainUI : public Component, public IBattleHud, public TouchListener
{
public:
    /// Prices in the run's gold. That of a field slot goes by how many were bought; the last holds from then on.
    static constexpr std::array randomHeroCosts{3};
    static constexpr std::array randomItemCosts{10};
    static constexpr std::array upgradeSlotCosts{5, 10, 15, 20};
    /// The stage bar's height in the battle view and in the preparation view.
    static constexpr std::array<float, 2> basePanelPos{-442, 0};

    static inline Ref<MainUI> Instance;

    /// Over everything but the black cover, the message box and the loading overlays.
    Ref<CanvasGroup> canvasGroup;
    Ref<SafeArea> safeArea;
    Ref<Image> black;

    /// Slides with the camera.
    Ref<Node> basePanelTransform;
    Ref<BasePanel> basePanel;
    /// Catches a hero that is dragged over the stage bar. Nothing can be sold while it is disabled.
    Ref<Image> basePanelBG;
    Ref<Image> sellArea;
    Ref<Image> sellPoint;
    Ref<Text> sellAreaText;

    Ref<Text> goldText;
    Ref<Text> unitCountText;
    Ref<Button> startButton;
    Ref<Button> randomHeroButton;
    Ref<Text> randomHeroCost;
    Ref<Button> randomItemButton;
    Ref<Text> randomItemCost;
    Ref<Button> upgradeSlotButton;
    Ref<Text> upgradeSlotCost;
    Ref<Button> pauseButton;
    Ref<Button> tutorialPauseButton;

    Ref<CenterText> centerText;
    Ref<CenterText> goldRewardText;
    std::vector<Ref<CenterText>> itemRewardText;
    /// Each plays once when it is activated.
    std::vector<Ref<Animator>> trumpets;
    Ref<Animator> battleAnim;
    Ref<Node> overtimePanel;

    /// The mana bar and both icons lie below the health bar's node, and come and go with it.
    Ref<Gauge> bossHpBar;
    Ref<Gauge> bossManaBar;
    Ref<Image> bossIcon;
    Ref<Image> bossLevelIcon;

    Ref<Node> rankingTimer;
    Ref<Text> rankingTimerTextLeft;
    Ref<Text> rankingTimerTextCenter;
    Ref<Text> rankingTimerTextRight;
    Ref<Node> rankingMeter;
    Ref<Text> rankingMeterText;

    Ref<UnitInfoPanel> unitInfoPanel;
    Ref<ItemInfoPanel> itemInfoPanel;
    Ref<SkillInfoPanel> skillInfoPanel;
    Ref<DealMeterPanel> dealMeterPanel;

    Ref<RandomItemPanel> randomItemPanel;
    Ref<SelectItemPanel> selectItemPanel;
    Ref<DevilPanel> devilPanel;
    Ref<MerchantPanel> merchantPanel;
    Ref<RevivePanel> revivePanel;
    Ref<GameOverPanel> gameOverPanel;
    Ref<PausePanel> pausePanel;
    Ref<PausePanel> skipTutorialPanel;
    Ref<IBattleTutorial> tutorialPanel;

    /// The scene's message box.
    Ref<Popup> popup;
    Ref<Node> restRetryPanel;
    /// In place of the screen, and over it while an answer is awaited.
    Ref<CanvasGroup> loadingPanel;
    Ref<CanvasGroup> loadingPopup;

    Ref<DevMenu> devMenu;
    Ref<Button> devMenuToggle;
    Ref<DevOptionPanel> devOptionPanel;
    Ref<DevDeckPanel> devDeckPanel;
    Ref<InputPopup> inputPopup;

    /// Shows the state of a run that is being set up.
    void Init();

    // Counters and buttons.

    void SetGold(int value);
    void SetHp(int value);
    void ReloadUnitCount() override;
    void HighlightSlot() override;
    /// The flag opens the random item and the field slot for sale; a random hero always is.
    void ReloadButtons(bool enableButtons) override;
    /// After a win the next reward is hidden until it is known.
    void ReloadStageText(bool win);
    void SetSummonChance(int count) override;
    void SetBasePanelEnabled(bool enabled);
    CanvasGroup& GetStageBarGroup() override;

    int getRandomHeroCost() const { return randomHeroCosts.front(); }
    int getRandomItemCost() const { return randomItemCosts.front(); }
    int getUpgradeSlotCost() const;

    void OnClickStart();
    void OnClickRandomHero();
    void OnClickRandomItem();
    void OnClickUpgradeSlot();

    // Announcements, panels and overlays: MainUINotices.cpp.

    void ShowToast(const std::string& text) override;
    void ShowItemReward(const ResourceItem& resItem);
    /// With `setDelay` the lines come one after another.
    void ShowItemReward(const std::vector<const ResourceItem*>& items, bool setDelay);
    /// "START", "WIN" or "DEFEAT".
    void ShowBattleAnim(std::string_view trigger);
    void ShowOvertime(bool shown);
    Gauge& GetBossHpBar() override;
    Gauge& GetBossManaBar() override;

    void ShowUnitInfo(GameUnit& unit, Vec2 corner) override;
    void ShowItemInfo(const ItemPtr& item, Vec2 worldPoint) override;
    void ShowItemChoice(std::vector<ItemPtr> pool, Callback<std::vector<ItemPtr>> onChosen) override;
    /// The unit, item and skill panels and the stage bar's two boxes.
    void HideInfoPanels();

    void ShowLoading(bool shown);
    void ShowLoadingPopup(bool shown);
    void ShowRestRetry();
    void OnClickRestRetry();

    // The camera, dragging, and handing the board over: MainUIView.cpp.

    int camPosition() const override { return _camPosition; }
    /// With `force` the camera jumps.
    void SetCamPosition(int camPos, bool force) override;
    void UpperView() override { SetCamPosition(BattleView, false); }
    void LowerView() override { SetCamPosition(PreparationView, false); }
    void OnTouch(TouchPhase phase, Vec2 pt, int touchId) override;

    DragUnit* dragUnit() const override { return _dragUnit.Get(); }
    void SetCurrentDragUnit(DragUnit* dragUnit) override;
    void CancelDrag();
    void ShowSellArea();
    void HideSellArea();
    Node* GetShownSellPoint() override;

    void HandleStageStarted();
    /// Gives the board back to the player after `delay` seconds.
    void HandleStageEnd(bool win, float delay);

    // These do nothing outside development mode: MainUIDevelopment.cpp.

    void OnClickDevMenu(int idx, bool force = false);
    void ReloadDevButtons();
    /// Turns the scene into the test bench: 0 for skills, 1 for battles.
    void SetTestMode(int mode);

    void Bind(Binder& bind) override;

protected:
    void LateUpdate() override;
    void OnApplicationFocus(bool) override { CancelDrag(); }

private:
    void BindStageBar(Binder& bind);
    void BindNotices(Binder& bind);
    void BindWindows(Binder& bind);
    void BindDevelopment(Binder& bind);
    void HandleDevMenuClick(int idx) { OnClickDevMenu(idx); }

    void FollowCamera();
    void FollowDrag();
    void HandBack(bool win);
    void FinishPendingHandBack();

    int _camPosition = PreparationView;
    Ref<DragUnit> _dragUnit;
    bool _overtimeShowed = false;
    Tween _cameraMove;
    Tween _overtimeSlide;
    /// The outcome of a stage whose board is handed back once the camera has come to rest.
    std::optional<bool> _pendingHandBack;
};

} // namespace ox
