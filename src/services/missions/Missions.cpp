/*
 * Joins a mission's table record with the player's own entry for it, and writes granted claims
 * back. The questions about progress, expiry and claims go through Find, which searches the list
 * in GameManager on each call, so they follow the latest state. ApplyClaim and ApplyKeyStack are
 * the two functions that change it.
 */
#include "services/missions/Missions.h"

#include "account/player/GameManager.h"
#include "account/wire/Rules.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"

#include <algorithm>

namespace ox::Missions
{

float Progress::share() const
{
    // Testing for completion first keeps a goal of 0 away from the division. 3 of 10 gives 0.3,
    // and 12 of 10 gives 1.
    return isComplete() ? 1 : InverseLerp(0, static_cast<float>(goal), static_cast<float>(value));
}

std::string Progress::text() const
{
    return Format("{0}/{1}", value, goal);
}

MissionData* Find(int missionId)
{
    const std::span missions = GameManager::Get().missions();
    const auto found = std::ranges::find(missions, missionId, &MissionData::missionId);
    // Points into the player's list itself: writing through it changes the state, and it must not
    // be kept while the list may change.
    return found == missions.end() ? nullptr : &*found;
}

Progress ProgressOf(const ResourceMission& mission)
{
    const MissionData* data = Find(mission.id);
    if (!data)
        return {0, mission.condition.value};
    // With an entry, the goal comes from the entry and not from the table. A value of 12 with a
    // goal of 10 reads 10/10.
    return {std::min(data->value, data->goalValue), data->goalValue};
}

bool IsReached(int missionId)
{
    const MissionData* data = Find(missionId);
    return data && data->value >= data->goalValue;
}

bool CanGetReward(int missionId)
{
    return IsReached(missionId) && !IsAlreadyReward(missionId);
}

bool IsAlreadyReward(int missionId)
{
    const MissionData* data = Find(missionId);
    return data && data->clear;
}

DateTime UntilAt(const ResourceMission& mission)
{
    const MissionData* data = Find(mission.id);
    if (!data)
        return DateTime::Now() + Rules::DailyMissionLife;
    return data->createdAt_() +
           (mission.type == ResourceMission::Type::Unit ? Rules::UnitMissionLife : Rules::DailyMissionLife);
}

bool IsUnlocked(const ResourceMission& mission, bool (*isDone)(int missionId))
{
    const auto& [kind, value] = mission.showCondition;
    if (kind == "MissionClear")
        return isDone(value);
    if (kind == "ClearTheme")
        return GameManager::Get().data.bestClearedTheme >= value;
    if (kind == "HasCard")
        return GameManager::Get().HasCard(value);
    // A condition of any other kind counts as met.
    return true;
}

void ApplyClaim(int missionId, const MissionRewardResponseModel& answer)
{
    GameManager& game = GameManager::Get();
    if (MissionData* data = Find(missionId))
        data->clear = true;
    // By now CanGetReward is false for this mission.
    game.currentScene->ReloadMissionBadge();

    game.SetGold(answer.playerGold);
    game.SetCash(answer.playerCash);
    game.SetHeart(answer.playerHeart);
    game.SetGachaKey(answer.box1Key, answer.box2Key, answer.box3Key);
}

int ApplyKeyStack(const MissionRewardResponseModel& answer)
{
    MissionResponseModel& model = GameManager::Get().missionModel.value();
    model.missionGoal = answer.goal;
    // Stores the new stack and subtracts the old one: 3 before and 5 now returns 2. The result is
    // negative when the stack has shrunk.
    return answer.keyStack - std::exchange(model.missionKeyStack, answer.keyStack);
}

} // namespace ox::Missions
