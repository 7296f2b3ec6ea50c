/*
 * Runs the home screen around one number, `_currentTheme`, which may go one past the last theme to
 * a page for what is to come. `Init` restores the last theme played, and later choices arrive from
 * the arrows or the theme list; they all pass through `OnSelectTheme`, which loads that theme's
 * elite levels and then redraws. That redraw leaves out the deck, which follows its own
 * subscription made in `Awake`. Heart changes come in the same way and touch only the start
 * buttons.
 */
#include "lobby/home/WorldPanel.h"

#include "account/player/GameManager.h"
#include "account/player/Links.h"
#include "account/player/ZorvPrefs.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Constants.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceUnit.h"
#include "foundations/ui/displays/Gauge.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/home/CardPreviewItem.h"
#include "lobby/home/ChapterGaugePanel.h"
#include "lobby/home/NewChapterPanel.h"
#include "lobby/home/SelectThemePanel.h"
#include "lobby/home/Themes.h"
#include "services/elite/ElitePanel.h"
#include "services/missions/MissionPanel.h"
#include "services/post/PostBoxPanel.h"
#include "services/profile/ProfilePanel.h"
#include "services/settings/SettingsPanel.h"

#include <algorithm>

namespace ox
{

namespace
{

constexpr float FadeInDelaySeconds = 0.3f;

// The start button gives up its price, and moves beside the elite button, once the theme is cleared.
constexpr Vec2 StartButtonWithElite{0, 110};
constexpr Vec2 StartButtonAlone{0, 135};
constexpr Vec2 LabelBesideCost{-47, 0};

// Levels are stored per theme and type: theme 3, type 1 gives "Theme_3_Elite_1". With another
// format, levels already saved would no longer be found.
std::string EliteKey(int theme, int type)
{
    return Format("Theme_{0}_Elite_{1}", theme, type);
}

/// Has an arrow jab in its direction and drift back, for ever.
void Beckon(Node& arrow)
{
    // A round ends where it began, at 2, so the loop has no jump.
    constexpr float RestX = 2, JabX = -3, JabSeconds = 0.3f, ReturnSeconds = 1;
    arrow.anchoredPosition = {RestX, 0};
    Sequence(arrow)
        .Append(Tweens::MoveAnchoredX(arrow, JabX, JabSeconds).SetEase(Ease::InExpo))
        .Append(Tweens::MoveAnchoredX(arrow, RestX, ReturnSeconds).SetEase(Ease::OutExpo))
        .SetLoops(Tween::Forever);
}

} // namespace

void WorldPanel::Awake()
{
    Instance = this;
    // Invisible until `OnPanelEnabled` fades it in.
    canvasGroup->alpha = 0;
    GameManager::Get().Subscribe(GameManager::CallbackType::DeckChange, this, [this] { ReloadDeck(); });
    GameManager::Get().Subscribe(GameManager::CallbackType::Heart, this, [this] { ReloadStartButton(); });
    Beckon(prevThemeIcon->node());
    Beckon(nextThemeIcon->node());
}

void WorldPanel::Init()
{
    PlayerData& player = GameManager::Get().data;
    fortrelNameText->text = player.fortrelName();
    kingNameText->text = player.name();

    player.lastPlayedTheme = ZorvPrefs::GetInt(LastPlayedThemeKey);
    // With no last theme saved, the best cleared one is taken. The result is held between 1 and
    // the last theme, so a new player with 0 starts at 1.
    const int theme = player.lastPlayedTheme > 0 ? player.lastPlayedTheme : player.bestClearedTheme;
    OnSelectTheme(std::max(1, std::min(theme, ResourceTheme::MAX_THEME())));
    ReloadDeck();
    // The chapter gauge draws nothing until the missions are there.
    Scene_Lobby::Instance->FetchMission();
}

void WorldPanel::OnPanelEnabled()
{
    BaseLobbyPanel::OnPanelEnabled();
    FadeIn(FadeInDelaySeconds);
    Reload();
}

bool WorldPanel::IsThemeCleared() const
{
    return _currentTheme <= GameManager::Get().data.bestClearedTheme;
}

// With theme 3 as the best cleared, 4 is open and 5 is out of reach.
bool WorldPanel::IsThemeOutOfReach() const
{
    return _currentTheme - 1 > GameManager::Get().data.bestClearedTheme;
}

bool WorldPanel::IsComingNextPage() const
{
    return _currentTheme > ResourceTheme::MAX_THEME();
}

// The elite levels must be loaded after `_currentTheme` is set, since their keys contain it, and
// before `Reload`, which shows their total.
void WorldPanel::OnSelectTheme(int id)
{
    GameManager::Get().currentTheme = _currentTheme = id;
    LoadEliteLevels();
    if (id == _newTheme)
        newThemeBadge->SetValue(0);
    Reload();
}

void WorldPanel::LoadEliteLevels()
{
    for (int type = 0; type < std::ssize(_eliteLevels); ++type)
        _eliteLevels[type] = std::clamp(ZorvPrefs::GetInt(EliteKey(_currentTheme, type), 0), 0, Rules::MaxEliteSetting);
    // The levels stand or fall together: if the theme is not cleared, or their total is above its
    // cap, all go back to 0. The stored values are not touched here.
    if (!IsThemeCleared() || ElitePanel::GetTotalLevel(_eliteLevels) > ElitePanel::GetCap(_currentTheme))
        _eliteLevels = {};
}

// Saves under the current theme, so it has to run before another one is selected.
void WorldPanel::SaveEliteLevels() const
{
    for (int type = 0; type < std::ssize(_eliteLevels); ++type)
        ZorvPrefs::SetInt(EliteKey(_currentTheme, type), _eliteLevels[type]);
}

// Changes the level in memory only; `SaveEliteLevels` stores it. An `id` outside the range throws.
void WorldPanel::SetEliteLevel(int id, int level)
{
    _eliteLevels.at(id) = level;
    ReloadEliteButton();
}

void WorldPanel::Reload()
{
    ReloadTheme();
    ReloadStartButton();
    ReloadEliteButton();
    ReloadPostBadge();
    ReloadNewThemeBadge();
    chapterGaugePanel->Reload(false);
}

void WorldPanel::ReloadTheme()
{
    for (int i = 0; i < std::ssize(themePictures); ++i)
    {
        themePictures[i]->SetValue(IsThemeCleared());
        // Themes count from 1 and pictures from 0: theme 3 shows picture 2, and the others are
        // hidden.
        themePictures[i]->SetActive(i == _currentTheme - 1);
    }
    themeNumText->text = Format("{0} {1}", L("Chapter"), _currentTheme);
    themeNameText->text = IsComingNextPage() ? L("NewThemeName") : ThemeName(_currentTheme);
    // The page past the last theme shows no lock, even when it is out of reach.
    themeLock->SetActive(IsThemeOutOfReach() && !IsComingNextPage());
    themeLockText->text = Format(L("UnlockAfterClearFormat"), _currentTheme - 1);
}

void WorldPanel::ReloadDeck()
{
    const std::vector<int>& deck = GameManager::Get().data.currentDeck();
    // Runs over the items on screen, not over the deck; an id without a unit leaves its item
    // empty.
    for (int slot = 0; slot < std::ssize(cardPreviewItems); ++slot)
        cardPreviewItems[slot]->Set(ResourceUnit::Get(Utility::At(deck, slot)));
}

void WorldPanel::ReloadStartButton()
{
    // Once `_started` is set the buttons keep their look, even if a heart change calls this.
    if (_started)
        return;

    constexpr int Locked = 2;
    const int ready = GameManager::Get().HasHeart(Rules::RunHearts) ? 1 : 0;
    // 0 means too few hearts, 1 ready and 2 locked, and the lock wins over the hearts. The elite
    // start button is given no locked state; the button that opens its panel shows only on a
    // cleared theme.
    gameStartButton->SetValue(IsThemeOutOfReach() || IsComingNextPage() ? Locked : ready);
    elitePanel->startButton->SetValue(ready);
}

void WorldPanel::ReloadEliteButton()
{
    const bool cleared = IsThemeCleared();
    eliteButton->SetActive(cleared);
    eliteText->text = L("Elite") + " " + Format(L("EliteLevel"), ElitePanel::GetTotalLevel(_eliteLevels));
    startButton->node().anchoredPosition = cleared ? StartButtonWithElite : StartButtonAlone;
    // Takes its height from the start button, 110 or 135, so it must come after that has been
    // placed.
    deckPresets->anchoredPosition.y = startButton->node().anchoredPosition.y;
    startButtonText->node().anchoredPosition = cleared ? Vec2(0) : LabelBesideCost;
    startButtonCost->SetActive(!cleared);
}

void WorldPanel::OnClickElite()
{
    elitePanel->Show();
}

void WorldPanel::OnClickTheme()
{
    selectThemePanel->Show({this, [this](int id) { OnSelectTheme(id); }});
}

void WorldPanel::OnClickPrevTheme()
{
    // The pages form a ring: with 10 themes, going back from 1 leads to 11, the page to come, and
    // going on from 11 leads to 1.
    OnSelectTheme(_currentTheme == 1 ? ResourceTheme::MAX_THEME() + 1 : _currentTheme - 1);
}

void WorldPanel::OnClickNextTheme()
{
    OnSelectTheme(IsComingNextPage() ? 1 : _currentTheme + 1);
}

void WorldPanel::OnClickSettings()
{
    settingsPanel->Show();
}

void WorldPanel::OnClickMission()
{
    missionPanel->Show();
}

void WorldPanel::OnClickMyInfo()
{
    profilePanel->Show();
}

void WorldPanel::OnClickPostBox()
{
    postBoxPanel->Show();
}

void WorldPanel::OnClickCafe()
{
    // Links are asked for by name, and only the Korean locale has its own here.
    Links::Open(Localizer::Instance().currentLocale() == Localizer::Locale::KR ? "communityKorean" : "community");
}

void WorldPanel::Bind(Binder& bind)
{
    BaseLobbyPanel::Bind(bind);
    bind.Field("gameStartButton", gameStartButton);
    bind.Field("startButton", startButton);
    bind.Field("startButtonText", startButtonText);
    bind.Field("startButtonCost", startButtonCost);
    bind.Field("eliteButton", eliteButton);
    bind.Field("deckPresets", deckPresets);
    bind.Field("eliteText", eliteText);
    bind.Field("themeNumText", themeNumText);
    bind.Field("themeNameText", themeNameText);
    bind.Field("themePictures", themePictures);
    bind.Field("prevThemeIcon", prevThemeIcon);
    bind.Field("nextThemeIcon", nextThemeIcon);
    bind.Field("newThemeBadge", newThemeBadge);
    bind.Field("themeLock", themeLock);
    bind.Field("themeLockText", themeLockText);
    bind.Field("chapterGaugePanel", chapterGaugePanel);
    bind.Field("cardPreviewItems", cardPreviewItems);
    bind.Field("messenger", messenger);
    bind.Field("fortrelNameText", fortrelNameText);
    bind.Field("kingNameText", kingNameText);
    bind.Field("missionButtonGauge", missionButtonGauge);
    bind.Field("missionBadge", missionBadge);
    bind.Field("missionBadgeText", missionBadgeText);
    bind.Field("profileBadge", profileBadge);
    bind.Field("profileButton", profileButton);
    bind.Field("postButton", postButton);
    bind.Field("selectThemePanel", selectThemePanel);
    bind.Field("newChapterPanel", newChapterPanel);
    bind.Field("elitePanel", elitePanel);
    bind.Field("settingsPanel", settingsPanel);
    bind.Field("missionPanel", missionPanel);
    bind.Field("profilePanel", profilePanel);
    bind.Field("postBoxPanel", postBoxPanel);

    bind.Handler("OnClickGameStart", &WorldPanel::OnClickGameStart);
    bind.Handler("OnClickElite", &WorldPanel::OnClickElite);
    bind.Handler("OnClickTheme", &WorldPanel::OnClickTheme);
    bind.Handler("OnClickPrevTheme", &WorldPanel::OnClickPrevTheme);
    bind.Handler("OnClickNextTheme", &WorldPanel::OnClickNextTheme);
    bind.Handler("OnClickSettings", &WorldPanel::OnClickSettings);
    bind.Handler("OnClickMission", &WorldPanel::OnClickMission);
    bind.Handler("OnClickMyInfo", &WorldPanel::OnClickMyInfo);
    bind.Handler("OnClickPostBox", &WorldPanel::OnClickPostBox);
    bind.Handler("OnClickCafe", &WorldPanel::OnClickCafe);
}

} // namespace ox
