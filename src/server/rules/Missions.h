#pragma once

#include "server/Call.h"

namespace ox
{
class ResourceMission;
}

namespace ox::server
{
struct FinishedRun;
}

/// Hands missions out and keeps their progress. The head of Datas/Missions.xml lists the conditions.
namespace ox::server::Missions
{

/// The progress at which it can be claimed; at least 1.
int GoalOf(const ResourceMission& record);
bool IsExpired(const Mission& mission, DateTime now);

/// Drops the expired daily missions, and adds some that the player does not have.
void HandOutDailies(Call& call, Account& account);
/// Hands out the other missions as they become due, and measures those that ask for something that the account shows.
/// Afterwards every mission of the account has its record, and the goal is valid.
void Review(Account& account, DateTime now);

void CountRun(Account& account, const FinishedRun& run, DateTime now);
void CountBox(Account& account, DateTime now);

/// The shop item of the goal that follows that one; the first after the last, or after one that is unknown.
int GoalAfter(int goalId);

} // namespace ox::server::Missions
