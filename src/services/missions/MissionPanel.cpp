/*
 * Runs the window of expiring missions and of the key stack that they fill. ListedMissions filters
 * and sorts the missions, ReloadList gives them to the table's rows, and ReloadGoal draws the
 * stack that CurrentGoal reads. Progress and stack live in GameManager and are read anew at each
 * Reload, so a claim first updates that state and then reloads.
 */
#include "services/missions/MissionPanel.h"

#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Binder.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/bars/BottomPanel.h"
#include "services/missions/DailyMissionListItem.h"
#include "services/missions/Missions.h"

#include <map>
#include <tuple>

namespace ox
{
namespace
{

constexpr Vec2 FullGaugeSize{526, 40};
constexpr float GaugeSeconds = 0.1f;

struct Goal
{
    Missions::Progress keys;
    /// Null when the table lacks it.
    const ResourceShopItem* reward = nullptr;
};

/// None before the missions are fetched, or when the table lacks the goal that the server names.
std::optional<Goal> CurrentGoal()
{
    const auto& model = GameManager::Get().missionModel;
    // The goal is itself a shop item record. It holds the number of keys needed and the id of a
    // second record, the reward. A stack of 12 against a needed 20 becomes the progress 12/20.
    const ResourceShopItem* record = model ? ResourceShopItem::Get(model->missionGoal) : nullptr;
    if (!record)
        return std::nullopt;
    return Goal{{model->missionKeyStack, record->GetValueInt("MissionKeyStack")},
                ResourceShopItem::Get(record->GetValueInt("KeyItem"))};
}

/// What can be claimed comes first, then the heroes' missions, then whatever expires soonest.
auto PlaceInList(const ResourceMission* mission)
{
    // Tuples compare from left to right and false sorts before true, hence the negations. A
    // claimable daily mission (false, true, ...) comes before an unfinished hero mission (true,
    // false, ...).
    return std::tuple(!Missions::CanGetReward(mission->id), mission->type != ResourceMission::Type::Unit,
                      Missions::UntilAt(*mission));
}

std::vector<const ResourceMission*> ListedMissions()
{
    // Each place is taken once, as the expiry of a mission without a date moves with the clock.
    std::multimap<decltype(PlaceInList(nullptr)), const ResourceMission*> byPlace;
    // A multimap keeps missions whose places are equal, in the order in which they were inserted;
    // a plain map would drop all but one of them.
    for (const ResourceMission* mission : ResourceMission::GetAll(MissionPanel::CheckShowCondition))
        byPlace.emplace(PlaceInList(mission), mission);

    std::vector<const ResourceMission*> missions;
    for (const auto& [place, mission] : byPlace)
        missions.push_back(mission);
    return missions;
}

} // namespace

bool MissionPanel::CheckShowCondition(const ResourceMission& mission)
{
    if (mission.type != ResourceMission::Type::Daily && mission.type != ResourceMission::Type::Unit)
        return false;

    const MissionData* data = Missions::Find(mission.id);
    // The null test must come first: for a mission without player data UntilAt gives a time in the
    // future, which would pass as not expired.
    if (!data || data->clear || Missions::UntilAt(mission) < DateTime::Now())
        return false;
    // With IsReached as the judge, a follow-up mission appears once the one before it is reached,
    // even if that one is not yet claimed.
    return Missions::IsUnlocked(mission, Missions::IsReached);
}

int MissionPanel::GetMissionCount() const
{
    return static_cast<int>(ResourceMission::GetAll(CheckShowCondition).size());
}

void MissionPanel::Show()
{
    Scene_Lobby::Instance->OpenWindow(*this);
    ZorvPrefs::SetInt(PrefKey::LastMissionCount, GetMissionCount());
    Reload(false);
    tableView->ScrollsToTop();
}

void MissionPanel::Hide()
{
    Scene_Lobby::Instance->CloseWindow(*this);
}

void MissionPanel::Reload(bool showGuageTween)
{
    ReloadList();
    ReloadGoal(showGuageTween);
    Scene_Lobby::Instance->ReloadMissionBadge();
}

void MissionPanel::ReloadList()
{
    const auto missions = ListedMissions();
    // Captures its own copy of the list, so it does not depend on the local one after ReloadList
    // returns.
    const auto fillRow = [missions](int index, Node& row) {
        DailyMissionListItem& item = *row.Get<DailyMissionListItem>();
        if (index < std::ssize(missions))
            item.Set(*missions[index]);
        else
            item.SetNextObj(true);
    };
    // The extra row is the countdown. Three missions give four rows, with index 3 as the
    // countdown, and an empty list still has that one row.
    tableView->Initialize(static_cast<int>(missions.size()) + 1, {this, fillRow});
}

void MissionPanel::ReloadGoal(bool showGuageTween)
{
    // Without a goal the texts show dashes, the gauge is empty and the button counts as not full.
    const std::optional<Goal> goal = CurrentGoal();
    const bool isFull = goal && goal->keys.isComplete();
    rewardButton->node().Get<ConditionalRoot>()->SetValue(isFull);
    gaugeBox->SetValue(isFull);
    rewardStackText->text = goal ? goal->keys.text() : "-";

    const ResourceShopItem* reward = goal ? goal->reward : nullptr;
    rewardNameText->text = reward ? reward->name() : "-";
    Utility::SetSprite(*rewardIcon, reward ? reward->iconSprite() : Picture(), true);

    Node& gauge = rewardGauge->node();
    const Vec2 size = FullGaugeSize * Vec2(goal ? goal->keys.share() : 0, 1);
    // A tween still running from an earlier reload would go on changing the size set below.
    Tween::KillAll(gauge);
    if (showGuageTween)
        Tweens::Resize(gauge, size, GaugeSeconds);
    else
        gauge.sizeDelta = size;
}

Task<> MissionPanel::OnClickGetReward()
{
    // The button is not hidden while the stack is short, so the press is checked against the
    // current state.
    if (const std::optional<Goal> goal = CurrentGoal(); !goal || !goal->keys.isComplete())
        co_return;

    BottomPanel::Instance->shopBoxKeyEffect->SetSpawnPos(rewardIcon->node().position());
    const MissionRewardResponseModel answer = co_await RestAPI::GetMissionGoalReward();
    if (!answer.isSuccess())
    {
        Scene_Lobby::Instance->popup->Show(answer.failureText());
        co_return;
    }

    // Brings in the new stack and the next goal before the reload draws them. The returned growth
    // is not needed here.
    Missions::ApplyKeyStack(answer);
    GameManager::Get().SetGachaKey(answer.box1Key, answer.box2Key, answer.box3Key);
    Reload(true);
}

void MissionPanel::Bind(Binder& bind)
{
    bind.Field("tableView", tableView);
    bind.Field("rewardNameText", rewardNameText);
    bind.Field("rewardStackText", rewardStackText);
    bind.Field("rewardGauge", rewardGauge);
    bind.Field("rewardIcon", rewardIcon);
    bind.Field("rewardButton", rewardButton);
    bind.Field("gaugeBox", gaugeBox);
    bind.Field("getKeyEffect", getKeyEffect);
    bind.Handler("Hide", &MissionPanel::Hide);
    bind.Handler("OnClickGetReward", &MissionPanel::OnClickGetReward);
}

} // namespace ox
