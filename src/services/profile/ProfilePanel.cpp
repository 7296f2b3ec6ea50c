/*
 * Fills the player's profile window, fades it in and out, and works out which chapter missions it
 * lists. Show fades the home badge away and the window in, then calls Reload, which writes the
 * names and records, the challenge lines and the missions in turn. The missions are filtered by
 * IsChapterMission and CheckShowCondition, ordered by PlaceInList and handed to the table together
 * with a row filler. Close runs the fades the other way and deactivates the panel once its own
 * fade has ended.
 */
#include "services/profile/ProfilePanel.h"

#include "account/player/GameManager.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceTheme.h"
#include "foundations/data/ResourceUnit.h"
#include "foundations/ui/windows/Fading.h"
#include "lobby/home/WorldPanel.h"
#include "services/missions/MissionListItem.h"
#include "services/missions/Missions.h"

#include <algorithm>
#include <tuple>

namespace ox
{
namespace
{

constexpr float FadeSeconds = 0.5f;

void FadeHomeBadge(float alpha)
{
    CanvasGroup& badge = *WorldPanel::Instance->profileBadge;
    // Stops a fade still under way; otherwise opening and closing within half a second would leave
    // two tweens pulling the alpha towards 0 and 1.
    Tween::KillAll(badge);
    Tweens::Fade(badge, alpha, FadeSeconds);
}

bool IsCollectable(const ResourceUnit& unit)
{
    return unit.type == ResourceUnit::Type::Player && unit.visible;
}

/// Of several at one level, the first in the list.
std::string BestHeroName(const PlayerData& player)
{
    const auto best = std::ranges::max_element(player.cards, {}, [](const auto& card) { return card->level; });
    // An empty list yields end(), so that is tested before the dereference. Levels 0, 3, 3 pick
    // the second card; if no level is above 0, the name stays "-".
    const bool hasOne = best != player.cards.end() && (*best)->level > 0;
    const ResourceUnit* hero = hasOne ? ResourceUnit::Get((*best)->unitId) : nullptr;
    return hero ? hero->name() : "-";
}

bool IsChapterMission(const ResourceMission& mission)
{
    // The progress text and the list both start from this test, so they speak of the same set of
    // missions.
    return mission.type == ResourceMission::Type::Normal && mission.theme <= ResourceTheme::MAX_THEME();
}

bool HasSequel(const ResourceMission& mission)
{
    // A sequel is found from its own side: for mission 7 it is any mission whose show condition
    // equals {"MissionClear", 7}. Each call goes through all missions.
    const ResourceMission::Condition follows{"MissionClear", mission.id};
    return !ResourceMission::GetAll([&](const ResourceMission& next) { return next.showCondition == follows; }).empty();
}

/// What can be claimed comes first and what has been comes last; otherwise the easier and the earlier lead.
auto PlaceInList(const ResourceMission* mission)
{
    // Tuples compare from left to right, and false sorts before true. A claimable mission starts
    // with (false, false), one in progress with (false, true), and a claimed one with true, so
    // difficulty and theme decide only within a group.
    return std::tuple(Missions::IsAlreadyReward(mission->id), !Missions::CanGetReward(mission->id), mission->difficulty,
                      mission->theme);
}

std::string MissionProgressText()
{
    const std::vector<int> missions = ResourceMission::GetAllID(IsChapterMission);
    const auto total = std::ssize(missions);
    const auto done = std::ranges::count_if(missions, Missions::IsReached);
    // The check on total avoids a division by 0. With 2 of 3 missions reached, 66.67 becomes 67.
    const int percent = total > 0 ? RoundToInt(100.0 * static_cast<double>(done) / static_cast<double>(total)) : 0;
    return Format(L("ProfileMissionProgressFormat"), total, done, percent);
}

} // namespace

bool ProfilePanel::CheckShowCondition(const ResourceMission& mission)
{
    if (mission.theme > ResourceTheme::MAX_THEME())
        return false;
    // A claimed mission gives way to its sequel, so only the end of a chain stays listed after its
    // reward is taken.
    if (Missions::IsAlreadyReward(mission.id))
        return !HasSequel(mission);
    // Unlocking is judged by rewards claimed, not by goals reached, so the next of a chain waits
    // until the one before it is claimed.
    return Missions::IsUnlocked(mission, Missions::IsAlreadyReward);
}

void ProfilePanel::Show()
{
    PopupManager::Instance().Add(this);
    FadeHomeBadge(0);
    SetActive(true);
    Fading::In(*nameBox, 0);
    // Clicks are let in at once here and shut out at once in Close, so a window that is fading out
    // takes none.
    canvasGroup->blocksRaycasts = true;
    Fading::In(*canvasGroup, FadeSeconds);
    Reload();
    tableView->ScrollsToTop();
}

void ProfilePanel::Close()
{
    FadeHomeBadge(1);
    Fading::Out(*nameBox, FadeSeconds);
    canvasGroup->blocksRaycasts = false;
    // Deactivating waits for the end of the fade, as an inactive panel could not be seen fading.
    Fading::Out(*canvasGroup, FadeSeconds, {this, [this] { SetActive(false); }});
}

void ProfilePanel::Reload()
{
    const PlayerData& player = GameManager::Get().data;
    fortrelNameText->text = player.fortrelName();
    kingNameText->text = player.name();
    winRecordText->text = ToString(player.model.winCount);
    heroCountText->text =
        Format("{0}<size=30>/{1}</size>", player.cards.size(), ResourceUnit::GetAll(IsCollectable).size());
    maxLevelText->text = BestHeroName(player);
    ReloadChallengeLevels();
    ReloadMission();
}

void ProfilePanel::ReloadChallengeLevels()
{
    const GameManager& game = GameManager::Get();
    for (int theme = 1; theme <= std::ssize(challengeLevels); ++theme)
    {
        const int best = game.data.bestClearedTheme >= theme ? game.GetBestClearElite(theme) : 0;
        Text& line = *challengeLevels[theme - 1];
        line.SetActive(theme <= ResourceTheme::MAX_THEME());
        line.text = Format("· {0}{1}: {2}", L("Theme"), theme, best > 0 ? Format(L("EliteLevel"), best) : "-");
    }
}

void ProfilePanel::ReloadMission()
{
    missionDescText->text = MissionProgressText();

    auto missions = ResourceMission::GetAll(
        [](const ResourceMission& mission) { return IsChapterMission(mission) && CheckShowCondition(mission); });
    // Stable, so missions alike in all four values keep the order in which GetAll gave them.
    std::ranges::stable_sort(missions, {}, PlaceInList);

    // The filler holds its own copy of the list, because the table may call it for a row after
    // this method has returned.
    const auto fillRow = [missions](int index, Node& row) { row.Get<MissionListItem>()->Set(*missions[index]); };
    tableView->Initialize(static_cast<int>(missions.size()), {this, fillRow});
}

void ProfilePanel::Bind(Binder& bind)
{
    bind.Field("canvasGroup", canvasGroup);
    bind.Field("nameBox", nameBox);
    bind.Field("fortrelNameText", fortrelNameText);
    bind.Field("kingNameText", kingNameText);
    bind.Field("winRecordText", winRecordText);
    bind.Field("heroCountText", heroCountText);
    bind.Field("maxLevelText", maxLevelText);
    bind.Field("challengeLevels", challengeLevels);
    bind.Field("missionDescText", missionDescText);
    bind.Field("tableView", tableView);
    bind.Handler("Close", &ProfilePanel::Close);
}

} // namespace ox
