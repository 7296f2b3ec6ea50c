#pragma once

#include "account/wire/Requests.h"
#include "account/wire/Responses.h"
#include "account/wire/Rules.h"
#include "engine/core/Task.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/windows/Waiting.h"
#include "lobby/BaseLobbyPanel.h"

#include <array>
#include <vector>

namespace ox
{

class CardPreviewItem;
class ChapterGaugePanel;
class ElitePanel;
class Gauge;
class MissionPanel;
class NewChapterPanel;
class PostBoxPanel;
class ProfilePanel;
class SelectThemePanel;
class SettingsPanel;

/// The home screen: one theme at a time, the deck, the ways into the service windows, and the start of a run.
/// The number after the last theme stands for a page that announces more to come.
class WorldPanel : public BaseLobbyPanel
{
public:
    static inline Ref<WorldPanel> Instance;

    /// 0 too few hearts, 1 ready, 2 locked.
    Ref<ConditionalRoot> gameStartButton;
    Ref<Button> startButton;
    Ref<Text> startButtonText;
    Ref<Node> startButtonCost;
    Ref<Node> eliteButton;
    /// Stands level with the start button.
    Ref<Node> deckPresets;
    Ref<Text> eliteText;

    Ref<Text> themeNumText;
    Ref<Text> themeNameText;
    /// At the theme's number less one. Each is told 1 once its theme is cleared.
    std::vector<Ref<ConditionalRoot>> themePictures;
    Ref<Image> prevThemeIcon;
    Ref<Image> nextThemeIcon;
    Ref<ConditionalSetActive> newThemeBadge;
    Ref<Image> themeLock;
    Ref<Text> themeLockText;
    Ref<ChapterGaugePanel> chapterGaugePanel;
    std::vector<Ref<CardPreviewItem>> cardPreviewItems;
    /// A figure in the world, which fades as a run starts.
    Ref<Node> messenger;

    Ref<Text> fortrelNameText;
    Ref<Text> kingNameText;
    Ref<Gauge> missionButtonGauge;
    Ref<Node> missionBadge;
    Ref<Text> missionBadgeText;
    Ref<CanvasGroup> profileBadge;
    /// Told the number of chapter missions to claim, and of posts.
    Ref<ConditionalRoot> profileButton;
    Ref<ConditionalRoot> postButton;

    Ref<SelectThemePanel> selectThemePanel;
    Ref<NewChapterPanel> newChapterPanel;
    Ref<ElitePanel> elitePanel;
    Ref<SettingsPanel> settingsPanel;
    Ref<MissionPanel> missionPanel;
    Ref<ProfilePanel> profilePanel;
    Ref<PostBoxPanel> postBoxPanel;

    int currentTheme() const { return _currentTheme; }
    /// Those of the selected theme.
    const std::array<int, Rules::EliteSettingCount>& eliteLevels() const { return _eliteLevels; }

    void Init() override;
    void OnPanelEnabled() override;
    void OnSelectTheme(int id);
    void SetEliteLevel(int id, int level);
    /// Keeps the elite levels for the next time this theme is selected.
    void SaveEliteLevels() const;
    /// Checks theme, deck and hearts, pays for the run and leaves for the battle.
    void GameStart();
    /// Leaves for a run that the server started for an earlier sign-in, whose answer came only now.
    void BeginPaidRun(const GameStartRequestModel& request,
                      const std::array<int, Rules::EliteSettingCount>& eliteLevels,
                      const GameStartResponseModel& answer);
    /// What a start keeps with its deal, to begin the run with should its answer come only at a later sign-in.
    static std::string ContextOf(const std::array<int, Rules::EliteSettingCount>& eliteLevels);
    static std::array<int, Rules::EliteSettingCount> EliteLevelsOf(const std::string& context);

    /// Everything that depends on the theme and the player.
    void Reload();
    void ReloadDeck();
    void ReloadStartButton();
    void ReloadEliteButton();
    void ReloadPostBadge();
    /// Also announces a chapter or challenge that has just opened.
    void ReloadNewThemeBadge();
    void ReloadMissionBadge();

    void OnClickGameStart();
    void OnClickElite();
    void OnClickTheme();
    void OnClickPrevTheme();
    void OnClickNextTheme();
    void OnClickSettings();
    void OnClickMission();
    void OnClickMyInfo();
    void OnClickPostBox();
    void OnClickCafe();

    void Bind(Binder& bind) override;

protected:
    void Awake() override;

private:
    static constexpr const char* LastPlayedThemeKey = "lastPlayedTheme";

    bool IsThemeCleared() const;
    bool IsThemeOutOfReach() const;
    bool IsComingNextPage() const;
    void LoadEliteLevels();
    void ReloadTheme();
    bool CheckCanStart();
    Task<> RequestGameStart();

    int _currentTheme = 1;
    std::array<int, Rules::EliteSettingCount> _eliteLevels{};
    /// The first theme that is not cleared.
    int _newTheme = 0;
    OneAtATime _startRequest;
    bool _started = false;
};

} // namespace ox
