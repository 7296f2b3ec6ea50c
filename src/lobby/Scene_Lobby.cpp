/*
 * Brings the lobby up, keeps its clocks and leaves it for a run, a quit or the login scene. Awake
 * either turns back to the login scene or starts the resource load and the server requests side by
 * side; Init follows when that load calls back. Taps on the tabs and drags of the pager meet in
 * OnClickTab, which moves both the tab bar and the pager. StartGame blocks input before it fades
 * the lobby out, and a timer then changes the scene. Quitting first gives the building levels one
 * call's time to be saved.
 */
#include "lobby/Scene_Lobby.h"

#include "account/adverts/AdManager.h"
#include "account/adverts/TapjoyManager.h"
#include "account/net/RestAPI.h"
#include "account/net/Web.h"
#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Foresight.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Application.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceManager.h"
#include "foundations/ui/tabs/TweenTab.h"
#include "foundations/ui/windows/Fading.h"
#include "lobby/bars/BottomPanel.h"
#include "lobby/bars/TopPanel.h"
#include "lobby/buildings/BuildingPanel.h"
#include "lobby/deck/DeckPanel.h"
#include "lobby/home/NewChapterPanel.h"
#include "lobby/home/WorldPanel.h"
#include "lobby/shop/ShopPanel.h"
#include "services/settings/NicknameChangePopup.h"
#include "services/tutorials/OpeningScenePanel.h"
#include "services/tutorials/OutgameTutorialPanel.h"

#include <array>
#include <string_view>

namespace ox
{

namespace
{

constexpr int FramesPerSecond = 60;
/// Shares of the canvas's width; one selected tab and four others fill it.
constexpr float SelectedTabWidth = 0.25f;
// The shares must add up to 1: 0.25 + 4 × 0.1875. Changing one width or the number of tabs means
// changing the rest.
constexpr float NormalTabWidth = 0.1875f;
constexpr float OpeningFadeSeconds = 0.5f;
constexpr float NoticeSeconds = 2;

// How the lobby falls away as a run starts.
constexpr float LeavingSeconds = 0.5f;
// Longer than LeavingSeconds, so the camera is still moving when the scene change is asked for.
constexpr float PullBackSeconds = 0.6f;
// The camera size for a screen of BaseHeight. StartGame scales it, so a screen 1.25 times as high
// ends at 480.
constexpr float PulledBackSize = 600;
constexpr float PulledBackY = 73;
constexpr float LeavingShade = 0.3f;

/// The tour that was started last, as the preferences keep it.
enum Tour
{
    // These numbers are stored in the preferences and passed to the tutorial panel, so they must
    // keep their values.
    NoTour,
    FirstTour,
    EliteTour,
};

int LastTour()
{
    return ZorvPrefs::GetInt(PrefKey::LobbyTutorial, NoTour);
}

// The tour is recorded as it starts, not as it ends, so CheckTutorials does not begin one again
// that was broken off.
void StartTour(OutgameTutorialPanel& panel, Tour tour)
{
    panel.StartTutorial(tour, false);
    ZorvPrefs::SetInt(PrefKey::LobbyTutorial, tour);
}

} // namespace

void Scene_Lobby::Awake()
{
    Instance = this;
    Localizer::Instance().SetCanvasRoot(&node());
    Time::SetTimeScale(1);
    // Black covers the lobby until Init fades it out.
    black->node().SetAsLastSibling();
    black->SetActive(true);

    GameManager& game = GameManager::Get();
    // Without a token or offline mode there is no player to show. Disabling the component keeps
    // Update from running its clocks, and the return comes before any request is made.
    if (!RestAPI::accessToken() && !game.offlineMode)
    {
        safeArea->SetActive(false);
        SetEnabled(false);
        Scene::Load(SceneName::Login);
        return;
    }

    WorkTimer::ClearAll();
    game.currentScene = this;
    Application::SetTargetFrameRate(FramesPerSecond);
    ResourceManager::Load([this] { Init(); });

    // These tasks are not awaited here, so their requests overlap and none may count on another's
    // answer.
    SendKeptLevelsThenFetchPlayerInfo();
    FetchShop();
    FetchPost();
    RecoverHeart();
    Log::Guard([] {
        AdManager::Instance().Init();
        TapjoyManager::Instance().InitLobby();
    });

    CheckNames();
    CheckLastGameCompleteRequest();
    TellDealsDoneAfterLeaving();
    // Reading the flag also clears it, so the notice does not come back at the next visit.
    if (std::exchange(game.tutorialSkipped, false))
        centerText->Show(L("YouSkippedTutorial"), 0, NoticeSeconds);
    // Open deals go before the saved run is offered, because a settled revive rewrites that save
    // and a settled start may begin another run instead.
    if (std::exchange(game.openDealsToSettle, false))
        SettleOpenDealsThenCheckSavedGame();
    else
        CheckSavedGame();
}

void Scene_Lobby::Init()
{
    GameManager::Get().Init();
    Audio::PlayMusic("Lobby");
    InitTabs();
    // A drag does not move the pager to its new screen directly: it asks the tab manager, so that
    // the tab bar changes with it.
    screenScroller->Init({this, [this](int screen) { tabManager->OnClick(screen); }});
    ShowBlack(false, {}, OpeningFadeSeconds, 1, false);
    TopPanel::Instance->Init();
    BottomPanel::Instance->Reload();
    ZorvPrefs::SetInt(PrefKey::InGameTutorial, 1);
    CheckTutorials();
    ShopPanel::Instance->ReplayHeldGacha();
}

void Scene_Lobby::InitTabs()
{
    // Pixels become canvas units: 1080 pixels at a scale of 1.5 are 720 units, giving the selected
    // tab 180 and each of the others 135.
    const float width = Screen::size().x / Utility::GetScale();
    for (const auto& tab : tabManager->tabs)
    {
        // Kept in the order of the tab manager's list, as OnClickTab compares positions with its
        // idx. The list is filled before the tab manager is given that callback.
        _tweenTabs.push_back(tab->node().Get<TweenTab>());
        _tweenTabs.back()->Init(SelectedTabWidth * width, NormalTabWidth * width);
    }
    tabManager->Init({this, [this](int idx) { OnClickTab(idx); }});
}

// A player with progress but no recorded tour, say at level 3, gets neither: the first needs level
// 1 without experience, and the elite one needs the first on record.
void Scene_Lobby::CheckTutorials()
{
    const PlayerData& player = GameManager::Get().data;
    if (LastTour() == NoTour && player.level == 1 && player.exp == 0)
        StartTour(*outgameTutorialPanel, FirstTour);
    else
        CheckEliteTutorial();
}

// Nothing is recorded while the new chapter panel is open, so a later call can still start the
// tour.
void Scene_Lobby::CheckEliteTutorial()
{
    const GameManager& game = GameManager::Get();
    const bool isNewToElite = game.data.bestClearedTheme == 1 && game.GetBestClearElite(1) == 0;
    if (LastTour() == FirstTour && isNewToElite && !WorldPanel::Instance->newChapterPanel->IsActive())
        StartTour(*outgameTutorialPanel, EliteTour);
}

/// A name with a blank in it is no longer allowed, and must be changed.
void Scene_Lobby::CheckNames()
{
    const PlayerData& player = GameManager::Get().data;
    // Joining the names lets one search cover both. Only the plain space is looked for, and empty
    // names pass.
    if ((player.name() + player.fortrelName()).find(' ') != std::string::npos)
        nicknameChangePopup->Show(true);
}

// Fits the safe area below the strip at the top of the screen. On a 1080 × 2400 screen whose safe
// area ends at 2280, with a canvas 720 wide, the inset is 120 and a pixel is 2/3 of a unit, so the
// top is set to 80 and the bottom to -76. Without an inset both are 0.
void Scene_Lobby::SetResolution()
{
    const Vec2 screen = Screen::size();
    const float inset = screen.y - Screen::safeArea().max.y;
    const float unitsPerPoint = rectTransform().size().x / screen.x;
    // Must be read before the anchors are reset below, which overwrite it with 1. For the same
    // reason this method is run once, from Start.
    const float scale = safeArea->anchorMax.y;

    safeArea->anchorMin = Vec2(0);
    safeArea->anchorMax = Vec2(1);
    safeArea->localScale = Vec2(scale);
    Utility::SetTop(*safeArea, inset * unitsPerPoint);
    Utility::SetBottom(*safeArea, -unitsPerPoint * (screen.y - inset) * inset / screen.y);
    topGradation->node().sizeDelta = Vec2(screen.x, inset) * unitsPerPoint / scale;
}

void Scene_Lobby::Update()
{
    AdManager::Instance().Update();
    CheckNextDay();
    // AskForHearts sends nothing while this is above zero. The last step may take it slightly
    // below, so compare with > 0, not with == 0.
    if (_recoverHeartCooltime > 0)
        _recoverHeartCooltime -= Time::deltaTime();
    if (Input::KeyWentDown(Key::Back) && !_inputBlocked)
        HandleBackKey();
}

// One press does one thing: it closes a window if the popup manager has one to close, and only
// otherwise asks about quitting.
void Scene_Lobby::HandleBackKey()
{
    if (PopupManager::Instance().CanClose())
    {
        PopupManager::Instance().Close();
        return;
    }

    popup->Ask(L("GameQuitPopupText"), {this, [this] { QuitAfterSaving(); }});
}

// Ends at once when there is no building panel. The caller is not told whether the save succeeded,
// and leaves either way.
Task<> Scene_Lobby::SaveBeforeLeaving()
{
    if (BuildingPanel::Instance)
        co_await WaitFor(SaveWithinOneCall(BuildingPanel::Instance->CheckHasRequest()));
}

Task<> Scene_Lobby::SaveWithinOneCall(Task<bool> save)
{
    // A save whose answer was lost may be sent again for far longer than a player waits to leave; what it has not got
    // through by then is kept with the account all the same.
    const Web::Deadline leaveBy = Web::DeadlineFromNow();
    // The task is a by-value parameter, so it lives as long as this wait, and the lambda may hold
    // it by reference.
    co_await Wait::Until([&save, leaveBy] { return !save.IsRunning() || Web::SecondsLeft(leaveBy) <= 0; });
}

Task<> Scene_Lobby::QuitAfterSaving()
{
    co_await SaveBeforeLeaving();
    Application::Quit();
}

Task<> Scene_Lobby::SendKeptLevelsThenFetchPlayerInfo()
{
    co_await BuildingPanel::SendKeptLevels(*this);
    co_await FetchPlayerInfo();
}

// Init has already run once for each panel when the pager was set up, so a panel's Init must bear
// being repeated.
void Scene_Lobby::ReloadPanels()
{
    for (const auto& panel : screenScroller->lobbyPanels)
        panel->Init();
}

void Scene_Lobby::ReloadPostBadge()
{
    WorldPanel::Instance->ReloadPostBadge();
}

void Scene_Lobby::ReloadMissionBadge()
{
    WorldPanel::Instance->ReloadMissionBadge();
}

void Scene_Lobby::ReloadCardInfo()
{
    DeckPanel::Instance->ReloadCardInfo();
}

bool Scene_Lobby::HasUnsavedBuildingLevels() const
{
    return BuildingPanel::Instance && BuildingPanel::Instance->HasUnsavedLevels();
}

// An idx that is already selected is not skipped: a drag too short to change the screen ends here
// with the same idx, and SetScreen must slide the pager back.
void Scene_Lobby::OnClickTab(int idx)
{
    for (int i = 0; i < std::ssize(_tweenTabs); ++i)
        _tweenTabs[i]->SetToggle(i == idx);
    screenScroller->SetScreen(idx, false);
}

void Scene_Lobby::SetScreenDragEnabled(bool enabled)
{
    if (!enabled)
        tabManager->OnClick(screenScroller->currentScreen());
}

void Scene_Lobby::CloseWindow(Component& window)
{
    popupDisplayed = false;
    window.SetActive(false);
}

void Scene_Lobby::ShowToast(std::string_view key)
{
    centerText->Show(L(key), 0, ToastSeconds);
}

// The popup's answer is ignored, so either value leads to the login scene.
void Scene_Lobby::TellAndLeave(std::string notice)
{
    popup->Show(std::move(notice), Popup::Type::Ok, {this, [](bool) { Scene::Load(SceneName::Login); }});
}

void Scene_Lobby::ShowLoading(bool shown)
{
    Fading::Show(*loadingPopup, shown);
}

// Fades from 0 to maxAlpha when showing and from maxAlpha to 0 when hiding. Older tweens are
// killed first, or two would write the same alpha. Init's call starts at 1, reaches 0 after half a
// second and then switches the image off.
void Scene_Lobby::ShowBlack(bool show, Callback<> onComplete, float time, float maxAlpha, bool remainBlack)
{
    Tween::KillAll(black);
    black->node().SetAsLastSibling();
    black->SetActive(true);
    black->color.a = show ? 0 : maxAlpha;
    Tweens::Fade(*black, show ? maxAlpha : 0, time).OnComplete(this, [=, this] {
        // Set before onComplete runs, so that a new ShowBlack started from there is not switched
        // off again.
        black->SetActive(remainBlack);
        onComplete();
    });
}

// Blocking raycasts stops taps only, so Update checks the flag for the back key.
void Scene_Lobby::SetInputBlocked(bool blocked)
{
    _inputBlocked = blocked;
    node().GetOrAdd<CanvasGroup>().blocksRaycasts = !blocked;
}

void Scene_Lobby::ForeseeFirstView(float seconds)
{
    // The screens are placed by the pager once it runs, so only the world is named: the camera and the castle behind
    // the screens, of which it sees the home screen's part, as the lobby always opens there.
    constexpr std::array<std::string_view, 2> World{"Camera", "Background"};
    Foresight::PrepareScene(SceneName::Lobby, seconds, World);
}

// What the run needs must be in GameManager before this call, as ResumeSavedGame does it. Input is
// blocked first, so a second tap cannot start the run twice.
void Scene_Lobby::StartGame()
{
    SetInputBlocked(true);
    Audio::Play("se_start_game");
    for (const auto& group : {top, main, bottom})
    {
        Tweens::Fade(*group, 0, LeavingSeconds);
        group->interactable = false;
    }
    // The messenger consists of sprites, which are faded one by one beside the canvas groups.
    for (SpriteRenderer* sprite : WorldPanel::Instance->messenger->GetAllInChildren<SpriteRenderer>())
        Tweens::Fade(*sprite, 0, LeavingSeconds);

    Camera& camera = *Camera::main();
    // A taller screen pulls back less, for the backdrop is only so high.
    Tweens::Zoom(camera, PulledBackSize * Screen::BaseHeight / Screen::size().y, PullBackSeconds);
    Tweens::MoveLocalY(camera.node(), PulledBackY, PullBackSeconds);
    Tweens::Fade(*blackBack, LeavingShade, LeavingSeconds);
    // The announcement and the timer share LeavingSeconds; change them together, or the scene is
    // announced for the wrong moment.
    Scene::Announce(SceneName::Game, LeavingSeconds);
    WorkTimer::Do(this, LeavingSeconds, [] { Scene::Load(SceneName::Game); });
}

// The strings are the keys the binder looks fields up by, so renaming one needs the same change in
// the scene data.
void Scene_Lobby::Bind(Binder& bind)
{
    bind.Field("screenScroller", screenScroller);
    bind.Field("top", top);
    bind.Field("main", main);
    bind.Field("bottom", bottom);
    bind.Field("safeArea", safeArea);
    bind.Field("black", black);
    bind.Field("blackBack", blackBack);
    bind.Field("topGradation", topGradation);
    bind.Field("tabManager", tabManager);
    bind.Field("centerText", centerText);
    bind.Field("outgameTutorialPanel", outgameTutorialPanel);
    bind.Field("openingScenePanel", openingScenePanel);
    bind.Field("popup", popup);
    bind.Field("loadingPopup", loadingPopup);
    bind.Field("nicknameChangePopup", nicknameChangePopup);
}

} // namespace ox
