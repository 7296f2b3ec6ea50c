/*
 * Fills one row of the mission window, either with a mission or with the countdown to the next
 * ones. Set draws the mission, stores its expiry and passes through SetNextObj, which picks the
 * visible half and refreshes the clock. After that, Update keeps the clock running through
 * ReloadTime. OnClick sends the claim, writes a granted answer into the player's state through
 * Missions and ends by reloading the window.
 */
#include "services/missions/DailyMissionListItem.h"

#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "account/wire/Rules.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Colors.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceUnit.h"
#include "lobby/bars/TopPanel.h"
#include "lobby/home/WorldPanel.h"
#include "lobby/shop/BuyConfirmPanel.h"
#include "lobby/shop/ShopPanel.h"
#include "services/missions/MissionPanel.h"
#include "services/missions/Missions.h"

namespace ox
{
namespace
{

constexpr Vec2 FullGaugeSize{360, 26};

/// "47:59": hours and minutes. A mission that has run out stays at its last minute until the list is rebuilt.
std::string ClockText(TimeSpan left)
{
    if (left <= TimeSpan())
        return "00:01";
    // Days are folded into the hours: 1 day, 23 hours and 59 minutes reads 47:59.
    return Format("{0:00}:{1:00}", FloorToInt(left.totalHours()), left.minutes());
}

Color ClockColor(TimeSpan left)
{
    // Both limits are strict: exactly 10 minutes is still orange, and exactly an hour is white.
    if (left < TimeSpan::FromMinutes(10))
        return Colors::warningRed;
    return left < TimeSpan::FromHours(1) ? Colors::warningOrange : Colors::white;
}

} // namespace

void DailyMissionListItem::Set(const ResourceMission& mission)
{
    // The row keeps a pointer and no copy, so the record must live as long as the row shows it.
    resMission = &mission;
    // Kept from here on, since for a mission without player data UntilAt counts from the present
    // moment, and asking again at each Update would make the clock stand still. It must be set
    // before SetNextObj, which already reads it.
    _untilAt = Missions::UntilAt(mission);
    content->text = mission.GetDesc();
    ShowRewards();

    const Missions::Progress progress = Missions::ProgressOf(mission);
    progressText->text = progress.text();
    // Scales the width alone: a share of 0.5 gives 180 by 26.
    progressGauge->node().sizeDelta = FullGaugeSize * Vec2(progress.share(), 1);
    gaugeCond->SetValue(progress.isComplete());

    // Has to come before the button is set, because SetNextObj hides the button in either case.
    SetNextObj(false);
    rewardButton->SetActive(progress.isComplete());
}

void DailyMissionListItem::ShowRewards()
{
    // The same field has two meanings: an amount for a daily mission, a hero's id for a hero
    // mission.
    const int reward = Utility::First(resMission->rewards).value;
    rewardPair->SetText(Format("+{0}", reward));
    keyPair->SetText(Format("+{0}", resMission->difficulty * Rules::KeysPerDifficulty));
    unitPair->SetText(Format("+{0}", Rules::UnitMissionExp));

    const bool isDaily = resMission->type == ResourceMission::Type::Daily;
    const bool isUnit = resMission->type == ResourceMission::Type::Unit;
    rewardPair->SetActive(isDaily);
    keyPair->SetActive(isDaily);
    unitPair->SetActive(isUnit);
    newImage->SetActive(isUnit);

    const ResourceUnit* hero = isUnit ? ResourceUnit::Get(reward) : nullptr;
    unitPair->GetOtherSprite(0)->SetActive(hero != nullptr);
    if (hero)
        unitPair->SetOtherSprite(0, hero->sprite());
}

void DailyMissionListItem::SetNextObj(bool v)
{
    _isNextObj = v;
    nextObj->SetActive(v);
    leftBox->SetActive(!v);
    rightBox->SetActive(!v);
    rewardButton->SetActive(false);
    ReloadTime();
}

void DailyMissionListItem::ReloadTime()
{
    const DateTime until = _isNextObj ? GameManager::Get().data.model.tomorrow_() : _untilAt;
    // Stops at zero, so an overdue row shows no negative time.
    const TimeSpan left = std::max(until - DateTime::Now(), TimeSpan());
    if (_isNextObj)
    {
        nextText->text = Format(L("NextMissionTime"), left.hours(), left.minutes());
        return;
    }

    timeText->text = ClockText(left);
    timeText->color = ClockColor(left);
}

Task<> DailyMissionListItem::OnClick()
{
    // The row may show another mission, somewhere else, by the time the answer comes.
    const int missionId = resMission->id;
    const Vec3 keysFrom = keyPair->node().position();
    const Vec3 cashFrom = rewardPair->node().position();

    const MissionRewardResponseModel answer = co_await RestAPI::GetMissionReward({.missionId = missionId});
    // A refused claim leaves the row and the player's state as they were.
    if (!answer.isSuccess())
        co_return;

    MissionPanel& window = *WorldPanel::Instance->missionPanel;
    window.getKeyEffect->SetSpawnPos(keysFrom);
    TopPanel::Instance->cashGetEffect->SetSpawnPos(cashFrom);
    // Marks the mission as claimed, which makes CheckShowCondition drop it when the window reloads
    // below.
    Missions::ApplyClaim(missionId, answer);
    const int newKeys = Missions::ApplyKeyStack(answer);
    if (answer.unitId > 0)
    {
        ShopPanel::Instance->buyConfirmPanel->ShowUnitExp(answer.unitId, answer.unitExpCount);
        GameManager::Get().AddCardExp(answer.unitId, answer.unitExpCount);
    }
    // Shows the growth of the stack, not its total: from 3 to 5 keys, this is 2.
    window.getKeyEffect->Show(newKeys);
    window.Reload(true);
}

void DailyMissionListItem::Bind(Binder& bind)
{
    bind.Field("content", content);
    bind.Field("progressText", progressText);
    bind.Field("timeText", timeText);
    bind.Field("nextText", nextText);
    bind.Field("progressGauge", progressGauge);
    bind.Field("gaugeCond", gaugeCond);
    bind.Field("keyPair", keyPair);
    bind.Field("rewardPair", rewardPair);
    bind.Field("unitPair", unitPair);
    bind.Field("newImage", newImage);
    bind.Field("rewardButton", rewardButton);
    bind.Field("leftBox", leftBox);
    bind.Field("rightBox", rightBox);
    bind.Field("nextObj", nextObj);
    bind.Handler("OnClick", &DailyMissionListItem::OnClick);
}

} // namespace ox
