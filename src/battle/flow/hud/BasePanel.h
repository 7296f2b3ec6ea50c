#pragma once

#include "battle/flow/DevilCondition.h"
#include "engine/animation/Tween.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace ox
{

class Border;
class CanvasGroup;
class ConditionalImage;
class ConditionalRoot;
class Image;
class ResourceStage;
class Text;

/// The stage bar: where the run stands and what the next win brings. It only shows the run, and never changes it.
class BasePanel : public Component
{
public:
    /// The values of `rewardArea`.
    enum Reward
    {
        Hidden = -1,
        GoldOnly,
        GoldAndExtra,
        FinalBoss,
    };

    static inline Ref<BasePanel> Instance;

    Ref<CanvasGroup> canvasGroup;
    /// The bar's backdrop, and all that it tells of stages.
    Ref<Node> background;
    Ref<Node> box;
    Ref<Text> stageText;
    std::vector<Ref<Image>> lifeIcons;

    /// Each badge opens a box that explains it.
    Ref<Node> eliteObject;
    Ref<Text> eliteObjectText;
    Ref<Border> eliteInfo;
    Ref<Text> eliteInfoTitle;
    Ref<Text> eliteInfoDesc;
    Ref<Node> devilObject;
    Ref<Text> devilObjectText;
    Ref<Border> devilInfo;
    Ref<Text> devilInfoDesc;

    /// The map of the present block of five stages. Icons and pawns share a parent.
    std::vector<Ref<Image>> stageIcons;
    std::vector<Ref<Image>> stageClearMarks;
    Ref<Node> playerPawn;
    /// Each waits where the file put it until its block comes.
    std::vector<Ref<Node>> midBossPawn;
    Ref<Node> finalBossPawn;

    Ref<ConditionalRoot> rewardArea;
    Ref<Node> nextGold;
    Ref<Text> nextGoldText;
    Ref<Image> otherRewardObject;

    Ref<ConditionalImage> randomHeroButton;
    Ref<Text> chanceText;
    /// These two share a parent, which keeps them by the bench on a screen of any height.
    Ref<Node> goldArea;
    Ref<Node> unitCountArea;
    Ref<Text> goldEffect;
    /// The start button of the battle view.
    Ref<CanvasGroup> subStartButton;

    void Init();
    /// There is nothing to read again: the run tells the bar of every change.
    void Reload() {}
    void SetLife(int life);
    void SetElite(int level);
    /// `turn` is the number of stages for which the condition still holds.
    void SetDevil(int turn, DevilCondition condition);
    void OnClickElite();
    void OnClickDevil();
    void HidePopup();

    /// The map follows at the next `SetReward`.
    void SetStage(int stage);
    void SetRankingStage(const std::string& themeName);
    void ReloadStageMap();
    void SetReward(const ResourceStage& resStage, bool showTween);
    /// How many of the next random heroes come a level higher.
    void SetSummonChance(int count);
    void ShowAddGold(int gold);

    /// From 0 in the preparation view to 1 in the battle view.
    void SetPositionRatio(float ratio);
    void ShowSubStartButton(bool shown);
    /// Leaves only the buy buttons and the two counters, at the foot of the screen.
    void StripForTestBench();

    void Bind(Binder& bind) override;

protected:
    void Awake() override;

private:
    void BindMap(Binder& bind);
    void BindBadges(Binder& bind);
    std::vector<Ref<Node>> BossPawns() const;
    void MovePlayerPawn();
    void PlaceBossPawns();
    void PopReward();

    /// The first stage of the block that is shown, and the stage at hand.
    int _baseStage = 1;
    int _currentStage = 1;
    /// Where the boss pawns wait; empty before `Init`.
    std::vector<Vec2> _bossWaitingPos;
    Vec2 _pawnTarget{0};
    Tween _pawnJump;
    Tween _goldEffectSequence;
    Tween _subStartButtonTween;
    /// The camera does not drive the second start button.
    bool _subStartAlphaHold = false;
};

} // namespace ox
