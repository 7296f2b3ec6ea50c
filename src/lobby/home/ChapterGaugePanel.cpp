/*
 * Draws a theme's best elite clear and its first unclaimed goal as two bars and a row of keys.
 * `Reload` is the entry: it works out both levels, wipes the last goal with `ClearGoal`, then
 * shows the new one and sets the blink, the reward bar and the keys. A click sends the current
 * goal to the server through `Claim`, which on success records it and calls `Reload` again, this
 * time with motion. `_rewardMission` links the two halves and is null when the theme has no
 * current goal.
 */
#include "lobby/home/ChapterGaugePanel.h"

#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Rects.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceMission.h"
#include "lobby/home/WorldPanel.h"
#include "services/Rewards.h"
#include "services/missions/Missions.h"

#include <algorithm>

namespace ox
{

namespace
{

// One below level 0, so that adding one gives the first entry of `GuagePos`, an empty bar.
constexpr int NotCleared = -1;
constexpr int TopLevel = Rules::HighestEliteTotal;
/// The goals that lie on a key.
constexpr std::array KeyLevels{0, 5, TopLevel};
/// Where each elite level's stretch begins, as a share of the bar; the last entry is the bar's end.
constexpr std::array GuagePos{0.f, 0.195f, 0.25f, 0.31f, 0.36f, 0.415f, 0.58f, 0.64f, 0.69f, 0.745f, 0.8f, 1.f};
/// Where the bubble stands, by the goal's position plus one.
constexpr std::array RewardPos{0.11f, 0.115f, 0.225f, 0.285f, 0.335f, 0.39f, 0.5f, 0.61f, 0.665f, 0.72f, 0.78f, 0.885f};
constexpr float BubbleY = -50;
constexpr float BubbleYAtKey = -60;

constexpr float AdvanceSeconds = 1;
constexpr float BlinkAlpha = 0.8f;
constexpr float BlinkFadeSeconds = 1;
constexpr float BlinkRestSeconds = 0.2f;

enum KeyColor
{
    NotReached,
    Reached,
    Earned,
};

struct Goal
{
    /// Null when there is none left.
    const ResourceMission* record = nullptr;
    /// Among the theme's goals.
    int position = 0;
    bool claimable = false;

    // The last two digits of the id are the level: 305 gives 5. With no record it is one past the
    // top, which stands for a full reward bar.
    int level() const { return record ? std::clamp(record->id % 100, 0, TopLevel) : TopLevel + 1; }
};

/// The theme's first goal that is not claimed.
Goal CurrentGoal(int theme)
{
    const auto goals = ResourceMission::GetAll([theme](const ResourceMission& mission) {
        return mission.type == ResourceMission::Type::Challenge && mission.theme == theme;
    });
    // The order of `goals` decides which one is current. It may still be out of reach, which
    // `claimable` tells, and once all are claimed the record is null.
    for (int i = 0; i < std::ssize(goals); ++i)
        if (!Missions::IsAlreadyReward(goals[i]->id))
            return {goals[i], std::min(i, TopLevel), Missions::IsReached(goals[i]->id)};
    return {};
}

// The end marker sits where the fill stops: a bar 400 wide filled to 0.25 puts it at 100. At 0 and
// 1 it is hidden.
void SetFill(Image& bar, Image& end, float fill)
{
    bar.fillAmount = fill;
    end.node().anchoredPosition = {bar.node().size().x * fill, 0};
    end.SetActive(fill > 0 && fill < 1);
}

} // namespace

void ChapterGaugePanel::Awake()
{
    const auto claimOnClick = [this](Node& button) {
        button.Get<Button>()->onClick.Add(this, [this, &button] { OnClickReawrd(button); });
    };
    claimOnClick(reward->node());
    for (const auto& key : keyIconButtons)
        claimOnClick(key->target->node());
}

void ChapterGaugePanel::Reload(bool tween)
{
    const GameManager& game = GameManager::Get();
    if (!game.missionModel)
        return;

    const int theme = WorldPanel::Instance->currentTheme();
    const bool cleared = game.data.bestClearedTheme >= theme;
    const int bestElite = cleared ? std::clamp(game.GetBestClearElite(theme), 0, TopLevel) : NotCleared;
    maxEliteText->text = cleared ? L("BestChallenge") + " - " + Format(L("EliteLevel"), bestElite) : L("EliteDisabled");
    // Level 5 fills the bar to `GuagePos[6]`, 0.58, where the stretch of level 5 ends. An
    // uncleared theme takes entry 0.
    SetFill(*clearGauge, *clearGaugeEnd, GuagePos[bestElite + 1]);

    const Goal goal = cleared ? CurrentGoal(theme) : Goal();
    const int goalLevel = cleared ? goal.level() : 0;
    ClearGoal();
    _rewardMission = goal.record;
    if (goal.record)
        ShowGoal(goal.position, goal.claimable, tween);
    // With goal 5 claimable and level 7 cleared, the blink reaches 0.58, the end of the goal's
    // stretch, while the reward bar stops at 0.415, its start.
    if (goal.claimable)
        Blink(GuagePos[std::min(goalLevel, bestElite) + 1], tween);
    ReloadRewardGauge(GuagePos[goalLevel], tween);
    ReloadKeys(bestElite, goalLevel, goal.claimable);
}

void ChapterGaugePanel::ClearGoal()
{
    currentRewardButton = nullptr;
    reward->SetActive(false);
    for (const auto& button : keyIconButtons)
        button->SetValue(0);
    for (const auto& effect : keyIconEffects)
        effect->SetActive(false);
    // The blink loops for ever, so it has to be killed as well as hidden.
    _canGetRewardTween.Kill();
    canGetRewardEffect->SetActive(false);
}

void ChapterGaugePanel::ShowGoal(int position, bool claimable, bool tween)
{
    // A position that is no key gives the size of `KeyLevels`, which makes `isOnKey` false: 5
    // finds key 1, 6 finds none.
    const auto key = std::ranges::find(KeyLevels, position) - KeyLevels.begin();
    const bool isOnKey = key < std::ssize(KeyLevels);

    Node& bubble = reward->node();
    bubble.SetActive(!isOnKey);
    bubble.anchoredPosition.x = rewardGauge->node().size().x * RewardPos[position + 1];
    bubble.anchoredPosition.y = isOnKey ? BubbleYAtKey : BubbleY;
    reward->SetValue(claimable);
    rewardEffect->SetActive(claimable && !isOnKey);
    currentRewardButton = bubble.Get<Button>();
    ShowRewardInBubble();

    CanvasGroup& group = *bubble.Get<CanvasGroup>();
    // A fade left from an earlier call would go on changing the alpha set below.
    Tween::KillAll(group);
    group.alpha = tween ? 0 : 1;
    if (tween)
        Tweens::Fade(group, 1, AdvanceSeconds).SetDelay(AdvanceSeconds);

    if (claimable && isOnKey)
    {
        keyIconButtons.at(key)->SetValue(1);
        keyIconEffects.at(key)->SetActive(true);
        currentRewardButton = keyIconButtons[key]->target;
    }
}

void ChapterGaugePanel::ShowRewardInBubble()
{
    if (_rewardMission->rewards.empty())
        return;
    const ResourceMission::Reward& first = _rewardMission->rewards.front();
    const Picture sprite = Rewards::SpriteOf(first.type, first.value);
    if (!sprite)
        return;

    Utility::SetSprite(*rewardIcon, sprite, true);
    rewardCount->SetActive(first.type != "Key");
    rewardCount->text = ToString(first.value);
}

// An unfinished slide is killed first, or two would write the same fill. The new one starts from
// wherever the bar now stands, and takes the end marker along.
void ChapterGaugePanel::ReloadRewardGauge(float fill, bool tween)
{
    _rewardGaugeTween.Kill();
    const auto get = [this] { return rewardGauge->fillAmount; };
    const auto set = [this](float value) { SetFill(*rewardGauge, *rewardGaugeEnd, value); };
    if (tween)
        _rewardGaugeTween = Tween::To(this, get, set, fill, AdvanceSeconds).SetEase(Ease::OutExpo);
    else
        set(fill);
}

void ChapterGaugePanel::Blink(float fill, bool tween)
{
    Image& highlight = *canGetRewardEffect;
    highlight.SetActive(true);
    highlight.fillAmount = fill;
    highlight.color.a = 0;
    // The delay lets the reward bar finish its slide first. One round then takes 1 + 0.2 + 1 + 0.2
    // = 2.4 seconds.
    _canGetRewardTween = Sequence(this)
                             .Append(Tweens::Fade(highlight, BlinkAlpha, BlinkFadeSeconds).SetEase(Ease::Linear))
                             .AppendInterval(BlinkRestSeconds)
                             .Append(Tweens::Fade(highlight, 0, BlinkFadeSeconds).SetEase(Ease::Linear))
                             .AppendInterval(BlinkRestSeconds)
                             .SetLoops(Tween::Forever)
                             .SetDelay(tween ? AdvanceSeconds : 0);
}

// With goal 5 claimable and level 7 cleared, key 0 is earned and its icon gets 0; key 5 is earned
// too but its icon keeps 1, as it is yet to be claimed.
void ChapterGaugePanel::ReloadKeys(int bestElite, int goalLevel, bool claimable)
{
    for (std::size_t i = 0; i < KeyLevels.size(); ++i)
    {
        const int level = KeyLevels[i];
        const bool earned = level < goalLevel || (level == goalLevel && claimable);
        keyIcons.at(i)->SetValue(level >= goalLevel);
        keyIconColors.at(i)->SetValue(earned ? Earned : bestElite >= level ? Reached : NotReached);
    }
}

void ChapterGaugePanel::OnClickReawrd(Node& rewardButton)
{
    // The id and the position are passed by value, so the claim does not depend on the button or
    // on `_rewardMission` while it waits for the answer.
    if (_rewardMission)
        _claim.Run([&] { return Claim(_rewardMission->id, rewardButton.position()); });
}

Task<> ChapterGaugePanel::Claim(int missionId, Vec3 from)
{
    const MissionRewardResponseModel answer = co_await RestAPI::GetMissionReward({.missionId = missionId});
    Rewards::SetSpawnPos(from);
    if (!answer.isSuccess())
        co_return;

    // The claim is recorded first, so that `Reload` can move on to the next goal.
    Missions::ApplyClaim(missionId, answer);
    Reload(true);
}

void ChapterGaugePanel::Bind(Binder& bind)
{
    bind.Field("maxEliteText", maxEliteText);
    bind.Field("clearGauge", clearGauge);
    bind.Field("clearGaugeEnd", clearGaugeEnd);
    bind.Field("canGetRewardEffect", canGetRewardEffect);
    bind.Field("rewardGauge", rewardGauge);
    bind.Field("rewardGaugeEnd", rewardGaugeEnd);
    bind.Field("reward", reward);
    bind.Field("rewardEffect", rewardEffect);
    bind.Field("rewardIcon", rewardIcon);
    bind.Field("rewardCount", rewardCount);
    bind.Field("keyIcons", keyIcons);
    bind.Field("keyIconColors", keyIconColors);
    bind.Field("keyIconButtons", keyIconButtons);
    bind.Field("keyIconEffects", keyIconEffects);
}

} // namespace ox
