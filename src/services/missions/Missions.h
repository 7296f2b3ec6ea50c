#pragma once

#include "account/wire/Responses.h"
#include "foundations/data/ResourceMission.h"

#include <string>

/// Where the player stands with a mission, by the server's last answer. Before that answer nothing is begun.
namespace ox::Missions
{

struct Progress
{
    int value = 0;
    int goal = 0;

    bool isComplete() const { return value >= goal; }
    /// From 0 to 1.
    float share() const;
    /// "3/10"
    std::string text() const;
};

/// Null for a mission that the player has not been given.
MissionData* Find(int missionId);
/// Its value stops at the goal.
Progress ProgressOf(const ResourceMission& mission);
/// Claimed or not.
bool IsReached(int missionId);
bool CanGetReward(int missionId);
bool IsAlreadyReward(int missionId);
/// When a daily mission or a hero's mission expires.
DateTime UntilAt(const ResourceMission& mission);

/// Whether the mission's show condition holds. `isDone` judges the mission that it follows, if it follows one.
bool IsUnlocked(const ResourceMission& mission, bool (*isDone)(int missionId));

/// Takes a granted claim into the player's state: the mission's mark, the currencies and the box keys.
void ApplyClaim(int missionId, const MissionRewardResponseModel& answer);
/// Takes the stack of mission keys and its goal from a granted claim. Returns by how much the stack grew.
int ApplyKeyStack(const MissionRewardResponseModel& answer);

} // namespace ox::Missions
