/*
 * Fills one row of the chapter missions and claims its reward. Set takes progress and claim state
 * from Missions and leaves the reward pictures to ShowRewards. OnClick sends the claim, lets
 * Missions write a granted answer into the player's state, then has the profile panel reload.
 */
#include "services/missions/MissionListItem.h"

#include "account/net/RestAPI.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Collections.h"
#include "foundations/common/text/Localizer.h"
#include "lobby/home/WorldPanel.h"
#include "services/Rewards.h"
#include "services/missions/Missions.h"
#include "services/profile/ProfilePanel.h"

namespace ox
{
namespace
{

constexpr Vec2 FullGaugeSize{428, 32};
/// Of the first of two rewards; the second lies as far below the middle.
constexpr float UpperRewardY = 25;

} // namespace

void MissionListItem::Set(const ResourceMission& mission)
{
    resMission = &mission;
    content->text = mission.GetDesc();
    ShowRewards();

    const Missions::Progress progress = Missions::ProgressOf(mission);
    progressText->text = progress.text();
    progressGauge->node().sizeDelta = FullGaugeSize * Vec2(progress.share(), 1);
    conditionalRoot->SetValue(progress.isComplete());

    const bool claimed = Missions::IsAlreadyReward(mission.id);
    // The claim alone decides between button and right box, so an unfinished mission has its
    // button too.
    rewardButton->SetActive(!claimed);
    rightBox->SetActive(claimed);
    rightBoxText->text = progress.isComplete() ? L("AcheiveDone") : L("AcheiveIng");
    clearedObject->SetActive(claimed);
}

void MissionListItem::ShowRewards()
{
    // A single reward sits in the middle at 0; two sit at 25 and -25.
    const float firstY = resMission->rewards.size() > 1 ? UpperRewardY : 0;
    // Runs over the slots, not the rewards, so that a slot filled for an earlier mission is set
    // anew.
    for (int i = 0; i < std::ssize(rewardPair); ++i)
    {
        const auto [kind, value] = Utility::At(resMission->rewards, i);
        const Picture sprite = Rewards::SpriteOf(kind, value);
        ImageTextPair& pair = *rewardPair[i];
        pair.SetActive(static_cast<bool>(sprite));
        // A key reads x1 whatever its value, which still helps to choose the picture. Another kind
        // with the value 500 reads x500.
        pair.Set(sprite, Format("x{0}", kind == "Key" ? 1 : value));
        pair.node().anchoredPosition.y = i == 0 ? firstY : -UpperRewardY;
    }
}

Task<> MissionListItem::OnClick()
{
    // The row may show another mission, somewhere else, by the time the answer comes.
    const int missionId = resMission->id;
    const Vec3 from = rewardButton->node().position();

    const MissionRewardResponseModel answer = co_await RestAPI::GetMissionReward({.missionId = missionId});
    // A refused claim changes nothing on the row.
    if (!answer.isSuccess())
        co_return;

    Rewards::SetSpawnPos(from);
    Missions::ApplyClaim(missionId, answer);
    // Comes after ApplyClaim, so that the reload already finds the mission claimed.
    WorldPanel::Instance->profilePanel->ReloadMission();
}

void MissionListItem::Bind(Binder& bind)
{
    bind.Field("content", content);
    bind.Field("progressText", progressText);
    bind.Field("progressGauge", progressGauge);
    bind.Field("conditionalRoot", conditionalRoot);
    bind.Field("rewardButton", rewardButton);
    bind.Field("rewardPair", rewardPair);
    bind.Field("rightBox", rightBox);
    bind.Field("rightBoxText", rightBoxText);
    bind.Field("clearedObject", clearedObject);
    bind.Handler("OnClick", &MissionListItem::OnClick);
}

} // namespace ox
