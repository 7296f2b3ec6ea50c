#pragma once

#include "engine/animation/Tween.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/windows/Waiting.h"

#include <vector>

namespace ox
{

class Animator;
class ResourceMission;

/// The selected theme's elite progress: how far it is cleared, how far its rewards are claimed, and the next reward.
/// That one shows in a bubble or, at three levels, on a key.
class ChapterGaugePanel : public Component
{
public:
    Ref<Text> maxEliteText;
    Ref<Image> clearGauge;
    Ref<Image> clearGaugeEnd;
    /// Blinks over the stretch whose reward can be claimed.
    Ref<Image> canGetRewardEffect;
    Ref<Image> rewardGauge;
    Ref<Image> rewardGaugeEnd;
    /// The bubble; 1 while it can be claimed.
    Ref<ConditionalRoot> reward;
    Ref<Animator> rewardEffect;
    Ref<Image> rewardIcon;
    Ref<Text> rewardCount;
    /// The bubble's or a key's button; null while there is no goal.
    Ref<Button> currentRewardButton;
    /// 1 until the key is claimed.
    std::vector<Ref<ConditionalImage>> keyIcons;
    /// 0 not reached, 1 reached, 2 claimable or claimed.
    std::vector<Ref<ConditionalImageColor>> keyIconColors;
    std::vector<Ref<ConditionalButtonInteractable>> keyIconButtons;
    std::vector<Ref<Animator>> keyIconEffects;

    /// Nothing before the missions have been fetched. `tween` moves the bar, as after a claim.
    void Reload(bool tween);
    /// Claims the current goal; its gains fly up from `rewardButton`.
    void OnClickReawrd(Node& rewardButton);

    void Bind(Binder& bind) override;

protected:
    void Awake() override;

private:
    void ClearGoal();
    void ShowGoal(int position, bool claimable, bool tween);
    void ShowRewardInBubble();
    void ReloadRewardGauge(float fill, bool tween);
    void Blink(float fill, bool tween);
    void ReloadKeys(int bestElite, int goalLevel, bool claimable);
    Task<> Claim(int missionId, Vec3 from);

    /// The current goal, if there is one.
    const ResourceMission* _rewardMission = nullptr;
    Tween _canGetRewardTween;
    Tween _rewardGaugeTween;
    OneAtATime _claim;
};

} // namespace ox
