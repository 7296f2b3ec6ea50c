/*
 * Keeps an account's missions: it drops and adds them, raises their progress, and finds the goal
 * that follows another. Progress changes only in `Advance`, which is fed from three sources: the
 * account itself in `Review`, a finished run in `CountRun` and an opened box in `CountBox`. A
 * condition that a source does not know yields 0 or the old value, so each source can be applied
 * to the whole list. `RecordOf` needs a record for each mission, so `Review` has to remove the
 * missions without one before the other functions work on the account.
 */
#include "server/rules/Missions.h"

#include "foundations/common/Collections.h"
#include "foundations/data/ResourceMission.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/data/ResourceTheme.h"
#include "server/rules/FinishedRun.h"

namespace ox::server::Missions
{
namespace
{

using Type = ResourceMission::Type;

const ResourceMission& RecordOf(const Mission& mission)
{
    return *ResourceMission::Get(mission.missionId);
}

// Compares ids alone, so an expired mission that is still held counts too.
bool Has(const Account& account, const ResourceMission& record)
{
    return std::ranges::any_of(account.missions, [&](const Mission& held) { return held.missionId == record.id; });
}

bool IsDue(const ResourceMission& record, const Account& account)
{
    // For `HasCard` the value is a unit id, for `ClearTheme` a theme. Any other start condition
    // falls through to the check of the mission's own theme.
    const auto& [condition, value] = record.startCondition;
    if (condition == "HasCard")
        return account.Owns(value);
    if (condition == "ClearTheme")
        return account.bestClearedTheme >= value;
    return record.theme <= ResourceTheme::HighestEnabled(true);
}

std::vector<int> GoalIds()
{
    return ResourceShopItem::GetAllID([](const ResourceShopItem& item) { return item.HasValue("MissionKeyStack"); });
}

/// Lets `progress(record, value)` give each running mission a new value. It never falls or passes the goal.
void Advance(Account& account, DateTime now, const auto& progress)
{
    for (Mission& mission : account.missions)
    {
        // An expired mission keeps the value it had. For a running one with a value of 3 and a
        // goal of 5, a progress of 7 gives 5 and a progress of 1 leaves 3.
        const ResourceMission& record = RecordOf(mission);
        if (!IsExpired(mission, now))
            mission.value = std::min(std::max(mission.value, progress(record, mission.value)), GoalOf(record));
    }
}

/// How far the account itself meets a condition.
int Measure(const ResourceMission& record, const Account& account)
{
    const std::string& condition = record.condition.type;
    if (condition == "GetCard")
        return static_cast<int>(account.cards.size());
    // The comparison gives 1 or 0, which fits the goal of 1 that `GoalOf` sets for this condition.
    if (condition == "ClearElite")
        return account.BestElite(record.theme) >= record.condition.value;

    int level = 0;
    if (condition == "CardMaxLevel")
        for (const Card& card : account.cards)
            level = std::max(level, card.level);
    // Conditions that the account does not show end here with 0. That changes nothing, since
    // `Advance` keeps the larger value.
    return level;
}

int CountIf(const auto& list, const auto& counts)
{
    return static_cast<int>(std::count_if(list.begin(), list.end(), counts));
}

int ItemsBought(const FinishedRun& run)
{
    int bought = 0;
    for (const auto& visit : run.merchantResults)
        bought += visit.buy1 + visit.buy2 + visit.buy3;
    return bought;
}

/// What a run adds to a condition that is counted up.
int Count(const std::string& condition, const FinishedRun& run)
{
    if (condition == "PlayGame")
        return 1;
    if (condition == "WinGame")
        return run.win;
    if (condition == "ClearStage")
        return run.stage;
    if (condition == "KillBoss")
        return CountIf(run.clearedStages(), [](const ResourceStage* stage) { return stage->IsBossStage(); });
    if (condition == "Craft")
        return static_cast<int>(run.craftResults.size());
    if (condition == "BuyMerchant")
        return ItemsBought(run);
    if (condition == "AcceptDevil")
        return CountIf(run.devilResults, [](const auto& deal) { return deal.accepted; });
    if (condition == "MakeMaxLevelItem")
        return run.maxLevelItemCount;
    return 0;
}

// Looks at every entry of that hero, and gives 0 if the run had none.
int HighestLevel(int unitId, const FinishedRun& run)
{
    int level = 0;
    for (const auto& hero : run.unitInfos)
        if (hero.unitId == unitId)
            level = std::max(level, hero.maxLevel);
    return level;
}

/// What a run reached in a condition for which the best so far counts.
int Best(const ResourceMission& record, const FinishedRun& run)
{
    const std::string& condition = record.condition.type;
    // A run in another theme gives 0, which leaves the mission as it was.
    if (condition == "ReachStage")
        return run.theme == record.theme ? run.stage : 0;
    if (condition == "MaxUnitLevel")
        return run.maxUnitLevel;
    // The hero is not named by the condition: it is the value of the mission's first reward.
    if (condition == "UnitLevel")
        return HighestLevel(Utility::First(record.rewards).value, run);
    if (condition == "MaxGold")
        return run.maxGold;
    if (condition == "MaxUnitDamage")
        return run.maxUnitDamageSum;
    return 0;
}

} // namespace

int GoalOf(const ResourceMission& record)
{
    // An elite condition holds the total to reach, such as 12, while its progress is just 0 or 1,
    // so its goal is 1. The lower bound keeps a goal of 0 from being met before anything is done.
    return record.condition.type == "ClearElite" ? 1 : std::max(record.condition.value, 1);
}

bool IsExpired(const Mission& mission, DateTime now)
{
    const Type type = RecordOf(mission).type;
    const TimeSpan age = now - mission.createdAt;
    // At exactly the allowed age a mission still runs. Types other than daily and unit never
    // expire.
    return (type == Type::Daily && age > DailyMissionLife) || (type == Type::Unit && age > UnitMissionLife);
}

void HandOutDailies(Call& call, Account& account)
{
    // An expired unit mission stays, so that it is not handed out again.
    std::erase_if(account.missions, [&](const Mission& mission) {
        return RecordOf(mission).type == Type::Daily && IsExpired(mission, call.now);
    });

    // Has to follow the removal above: a daily mission that has just run out is then no longer
    // held and can be drawn again.
    std::vector<int> fresh = ResourceMission::GetAllID([&](const ResourceMission& record) {
        return record.type == Type::Daily && !Has(account, record) && IsDue(record, account);
    });
    Utility::Shuffle(fresh, call.random);
    // `min` keeps the list from growing, which would append ids of 0. With 3 missions to choose
    // from and 5 per day, all 3 are handed out.
    fresh.resize(std::min<std::size_t>(fresh.size(), call.tuning.missionsPerDay));
    for (const int id : fresh)
        account.missions.push_back({.missionId = id, .createdAt = call.now});
}

void Review(Account& account, DateTime now)
{
    // Has to come first, because `Advance` below looks up the record of each mission that is left.
    std::erase_if(account.missions, [](const Mission& mission) { return !ResourceMission::Get(mission.missionId); });
    for (const ResourceMission* record : ResourceMission::GetAll())
        if (record->type != Type::Daily && !Has(account, *record) && IsDue(*record, account))
            account.missions.push_back({.missionId = record->id, .createdAt = now});

    // Measuring after handing out gives a new mission what the account already has: one that asks
    // for 5 cards stands at 5 at once for a player with 8.
    Advance(account, now, [&](const ResourceMission& record, int) { return Measure(record, account); });

    if (const std::vector<int> goals = GoalIds(); !Utility::Contains(goals, account.missionGoal))
        account.missionGoal = Utility::First(goals);
}

void CountRun(Account& account, const FinishedRun& run, DateTime now)
{
    // A condition is known to either `Count` or `Best`, and the other one gives 0. `value` is a
    // copy, so the sum reaches the mission only through the returned number.
    Advance(account, now, [&](const ResourceMission& record, int value) {
        AddTo(value, Count(record.condition.type, run));
        return std::max(value, Best(record, run));
    });
}

void CountBox(Account& account, DateTime now)
{
    Advance(account, now,
            [](const ResourceMission& record, int value) { return value + (record.condition.type == "OpenBox"); });
}

int GoalAfter(int goalId)
{
    // The last goal is a case of its own, because the index after it lies past the end of the
    // list.
    const std::vector<int> goals = GoalIds();
    return goalId == Utility::Last(goals) ? Utility::First(goals)
                                          : Utility::At(goals, Utility::GetIndex(goals, goalId) + 1);
}

} // namespace ox::server::Missions
