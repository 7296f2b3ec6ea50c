/*
 * Lists the account's missions and pays out their rewards and the rewards for the key goal. A
 * claim goes through Claim, which checks and marks the mission, then through Give for its rewards,
 * and a daily mission also adds to the key stack. That stack is what GetMissionGoalReward spends.
 * The totals are written into the answer last, so that they include what was just given.
 */
#include "server/calls/Calls.h"

#include "foundations/data/ResourceMission.h"
#include "server/rules/Missions.h"

#include <algorithm>

namespace ox::server
{
namespace
{

/// Marks the mission as claimed, if it may be.
const ResourceMission& Claim(int missionId, Account& account, DateTime now)
{
    const auto mission =
        std::ranges::find_if(account.missions, [&](const Mission& held) { return held.missionId == missionId; });
    // A mission that the account does not hold is refused in the same way as one that has run out.
    // This test must come first, as the lines below read through the iterator.
    Require(mission != account.missions.end() && !Missions::IsExpired(*mission, now), Refusal::Expired);
    Require(!mission->claimed, Refusal::AlreadyClaimed);
    const ResourceMission& record = *ResourceMission::Get(missionId);
    Require(mission->value >= Missions::GoalOf(record), Refusal::NotReached);

    mission->claimed = true;
    return record;
}

void Give(const ResourceMission::Reward& reward, Account& account, MissionRewardResponseModel& answer)
{
    // What the value means depends on the type: for a key it picks the box, for exp it picks the
    // hero, and otherwise it is the amount.
    if (reward.type == "Key")
        AddTo(account.GetBox(reward.value).keys, 1);
    else if (reward.type == "UnitExp")
    {
        AddTo(account.GetCard(reward.value).exp, UnitMissionExp);
        answer.unitId = reward.value;
        answer.unitExpCount = UnitMissionExp;
    }
    else
        account.Give(reward.type, reward.value);
}

void TellTotals(const Account& account, MissionRewardResponseModel& answer)
{
    TellPurse(account, answer);
    answer.keyStack = account.missionKeyStack;
    answer.goal = account.missionGoal;
}

} // namespace

MissionResponseModel GetAllMissions(Call& call, Account& account)
{
    MissionResponseModel answer;
    for (const Mission& mission : account.missions)
        if (!Missions::IsExpired(mission, call.now))
            answer.missions.push_back({.missionId = mission.missionId,
                                       .value = mission.value,
                                       .goalValue = Missions::GoalOf(*ResourceMission::Get(mission.missionId)),
                                       .clear = mission.claimed,
                                       .createdAt = mission.createdAt.ToIso()});
    answer.missionGoal = account.missionGoal;
    answer.missionKeyStack = account.missionKeyStack;
    return answer;
}

MissionResponseModel CheckMission(Call& call, Account& account)
{
    // The parameter may be repeated to ask for several conditions. If it is missing the range is
    // empty, so every mission is dropped from the answer.
    const auto [first, last] = call.request.query.equal_range("condTypes");
    MissionResponseModel answer = GetAllMissions(call, account);
    std::erase_if(answer.missions, [&](const MissionData& mission) {
        const std::string& condition = ResourceMission::Get(mission.missionId)->condition.type;
        return std::none_of(first, last, [&](const auto& asked) { return asked.second == condition; });
    });
    return answer;
}

MissionRewardResponseModel GetMissionReward(Call& call, Account& account)
{
    // Claiming comes before giving, so a second call for the same mission is refused before it
    // earns anything.
    const ResourceMission& record = Claim(call.Body<MissionRewardRequestModel>().missionId, account, call.now);
    MissionRewardResponseModel answer;
    for (const ResourceMission::Reward& reward : record.rewards)
        Give(reward, account, answer);
    if (record.type == ResourceMission::Type::Daily)
        AddTo(account.missionKeyStack, record.difficulty * KeysPerDifficulty);
    TellTotals(account, answer);
    return answer;
}

MissionRewardResponseModel GetMissionGoalReward(Call&, Account& account)
{
    const ResourceShopItem* goal = ResourceShopItem::Get(account.missionGoal);
    // One call pays for one goal. With a goal of 10 and a stack of 13, the account gets one box
    // key and 3 stay on the stack.
    Require(goal && account.missionKeyStack >= goal->GetValueInt("MissionKeyStack"), Refusal::NotReached);

    // Keys beyond the goal count towards the next one.
    account.missionKeyStack -= goal->GetValueInt("MissionKeyStack");
    // The local pointer still names the goal just reached, so the next line takes the box from
    // that one and not from its successor.
    account.missionGoal = Missions::GoalAfter(goal->id);
    AddTo(account.GetBox(goal->GetValueInt("KeyItem")).keys, 1);

    MissionRewardResponseModel answer;
    TellTotals(account, answer);
    return answer;
}

} // namespace ox::server
