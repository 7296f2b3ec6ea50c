// The marks on the home screen that say something is new or can be claimed.

#include "lobby/home/WorldPanel.h"

#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/Format.h"
#include "foundations/data/ResourceMission.h"
#include "foundations/data/ResourceTheme.h"
#include "lobby/bars/Gauges.h"
#include "lobby/home/NewChapterPanel.h"
#include "services/missions/MissionPanel.h"
#include "services/missions/Missions.h"

#include <algorithm>

namespace ox
{

namespace
{

// The highest themes that the player has been told of.
constexpr const char* BadgedThemeKey = "NewThemeBadge";
// Kept apart from the chapter key because the two numbers differ: a chapter counts once it is
// open, a challenge once its theme is cleared, which is one theme lower.
constexpr const char* AnnouncedChapterKey = "NewThemeAlert_";
constexpr const char* AnnouncedChallengeKey = "NewChallangeAlert";

/// True the first time that the key sees a theme this high.
bool TakeNews(const char* key, int theme)
{
    // An equal number is old news too. With 4 stored, theme 4 answers false, theme 5 stores 5 and
    // answers true, and asking again for 5 answers false.
    if (ZorvPrefs::GetInt(key) >= theme)
        return false;
    // Asking uses the news up, so callers must test their other conditions first. A true answer
    // that is then dropped would lose the notice.
    ZorvPrefs::SetInt(key, theme);
    return true;
}

int CountClaimable(ResourceMission::Type type)
{
    const auto claimable = ResourceMission::GetAll([type](const ResourceMission& mission) {
        if (mission.type != type || !Missions::CanGetReward(mission.id))
            return false;
        // A daily mission stops counting once its end has passed, even if its reward is unclaimed.
        // Other types have no such limit here.
        return type != ResourceMission::Type::Daily || Missions::UntilAt(mission) >= DateTime::Now();
    });
    return static_cast<int>(claimable.size());
}

} // namespace

void WorldPanel::ReloadPostBadge()
{
    // Until the posts have been loaded the button keeps what it showed before.
    if (const auto& postModel = GameManager::Get().postModel)
        postButton->SetValue(static_cast<int>(postModel->posts.size()));
}

void WorldPanel::ReloadNewThemeBadge()
{
    const int lastTheme = ResourceTheme::MAX_THEME();
    // The clamp keeps `_newTheme` between 1 and lastTheme + 1. That top value means that every
    // theme is cleared, and the comparisons with lastTheme below then keep it from being announced
    // as a theme.
    const int cleared = std::clamp(GameManager::Get().data.bestClearedTheme, 0, lastTheme);
    _newTheme = cleared + 1;

    // With 3 themes cleared and 3 stored as the best played, theme 4 is still untried. Once 4 is
    // stored, the badge has nothing left to say.
    const bool isUntried = _newTheme <= lastTheme && ZorvPrefs::GetInt(PrefKey::BestPlayedTheme) == cleared;
    // `TakeNews` stands last, so a player who is already looking at the new theme does not use the
    // notice up.
    if (isUntried && _currentTheme != _newTheme && TakeNews(BadgedThemeKey, _newTheme))
        newThemeBadge->SetValue(1);

    // What was reached before the first visit on this device is no news.
    for (const char* key : {AnnouncedChapterKey, AnnouncedChallengeKey})
        if (!ZorvPrefs::HasKey(key))
            ZorvPrefs::SetInt(key, cleared);

    // With nothing cleared, theme 1 is simply the start and not a chapter that has opened.
    const bool opensChapter = cleared > 0 && _newTheme <= lastTheme;
    const int chapter = opensChapter && TakeNews(AnnouncedChapterKey, _newTheme) ? _newTheme : -1;
    // Say theme 3 has just been cleared, with 3 stored for chapters and 2 for challenges: chapter
    // becomes 4 and challenge 3, and one panel tells of both. A half without news is passed as -1.
    const int challenge = TakeNews(AnnouncedChallengeKey, cleared) ? cleared : -1;
    if (chapter > 0 || challenge > 0)
        newChapterPanel->Show(challenge, chapter);
}

void WorldPanel::ReloadMissionBadge()
{
    // Without the mission model nothing below is touched, the profile button included.
    const auto& missionModel = GameManager::Get().missionModel;
    if (!missionModel)
        return;

    const int claimable = CountClaimable(ResourceMission::Type::Daily);
    const bool hasUnseen = ZorvPrefs::GetInt(PrefKey::LastMissionCount) < missionPanel->GetMissionCount();
    missionBadge->SetActive(claimable > 0 || hasUnseen);
    // Unseen missions take precedence over the count. A "0" can be written here, but only while
    // the badge is hidden.
    missionBadgeText->text = hasUnseen ? "!" : ToString(claimable);

    // The goal is a shop item, and its "MissionKeyStack" value is the number of keys that fills
    // the gauge. Without a goal the gauge is hidden.
    const ResourceShopItem* goal = ResourceShopItem::Get(missionModel->missionGoal);
    missionButtonGauge->SetActive(goal != nullptr);
    if (goal)
        ShowCount(*missionButtonGauge, missionModel->missionKeyStack, goal->GetValueInt("MissionKeyStack"), true);

    profileButton->SetValue(CountClaimable(ResourceMission::Type::Normal));
}

} // namespace ox
