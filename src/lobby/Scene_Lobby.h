#pragma once

#include "account/net/RestAPI.h"
#include "account/player/ISceneController.h"
#include "engine/core/Task.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "foundations/common/Rects.h"
#include "foundations/ui/tabs/TabManager.h"
#include "foundations/ui/windows/CenterText.h"
#include "foundations/ui/windows/Popup.h"
#include "foundations/ui/windows/Waiting.h"
#include "lobby/ScreenScroller.h"

#include <string_view>
#include <vector>

namespace ox
{

class NicknameChangePopup;
class OpeningScenePanel;
class OutgameTutorialPanel;
class TweenTab;

/// The hub between runs. It sets the screens up, keeps them fresh from the server, recovers what the last visit
/// left unfinished, and lends every screen its message box, toast and loading overlay.
class Scene_Lobby : public Component, public ISceneController
{
public:
    static constexpr float ToastSeconds = 1;

    static inline Ref<Scene_Lobby> Instance;

    /// Has the backdrop of the home screen made ready before the lobby loads, in so many seconds.
    static void ForeseeFirstView(float seconds);

    Utility::CanvasScaler canvasScaler;
    Ref<ScreenScroller> screenScroller;
    /// The top bar, the pager and the tab bar.
    Ref<CanvasGroup> top;
    Ref<CanvasGroup> main;
    Ref<CanvasGroup> bottom;
    /// Holds those three within the screen's safe area.
    Ref<Node> safeArea;
    /// Over everything, for the opening fade.
    Ref<Image> black;
    /// Over the backdrop, which it darkens as a run starts.
    Ref<Image> blackBack;
    /// Covers the screen above the safe area.
    Ref<Image> topGradation;
    /// `tabManager->OnClick(LobbyScreen::Home)` is the way to another screen.
    Ref<TabManager> tabManager;
    Ref<CenterText> centerText;
    Ref<OutgameTutorialPanel> outgameTutorialPanel;
    Ref<OpeningScenePanel> openingScenePanel;
    Ref<Popup> popup;
    Ref<CanvasGroup> loadingPopup;
    /// Raised by a full-screen window while it is open.
    bool popupDisplayed = false;
    Ref<NicknameChangePopup> nicknameChangePopup;

    Node& rectTransform() const { return node(); }

    Kind kind() const override { return Kind::Lobby; }
    Popup* GetPopup() const override { return popup.Get(); }
    void ReloadPostBadge() override;
    void ReloadMissionBadge() override;
    void ReloadCardInfo() override;
    bool HasUnsavedBuildingLevels() const override;

    void Init();
    /// Has every screen draw itself afresh, as after a change of language.
    void ReloadPanels();
    void OnClickTab(int idx);
    /// False snaps the pager back to the current screen.
    void SetScreenDragEnabled(bool enabled);

    /// Activates a window, and has the back key close it.
    template <class Window>
    void OpenWindow(Window& window)
    {
        PopupManager::Instance().Add(&window);
        popupDisplayed = true;
        window.SetActive(true);
    }
    void CloseWindow(Component& window);

    /// Says at once, for a second, why something cannot be done.
    void ShowToast(std::string_view key);
    /// A notice whose button leads to the login scene.
    void TellAndLeave(std::string notice);
    /// Calls are not counted: one false undoes any number of trues.
    void ShowLoading(bool shown) override;
    /// Hands a request back, and shows the loading overlay while its answer is late.
    template <class T>
    Task<T> WaitFor(Task<T> request)
    {
        return WithOverlayWhenLate(std::move(request), {this, [this](bool shown) { ShowLoading(shown); }});
    }
    void ShowBlack(bool show, Callback<> onComplete, float time, float maxAlpha, bool remainBlack);

    /// Starts the tour of elite play if the player has just cleared the first theme and has not had it yet.
    void CheckEliteTutorial();
    /// While a run is starting, the lobby takes no taps and no back key.
    void SetInputBlocked(bool blocked);
    /// Leaves for the battle, which finds what it needs in `GameManager`.
    void StartGame();

    /// A quit or a logout first sends what waits to be saved. What still does not get through stays kept with the
    /// account for its next sign-in.
    Task<> SaveBeforeLeaving();

    // None of these changes anything when its request fails.
    Task<> FetchPlayerInfo();
    Task<> FetchShop();
    Task<> FetchPost();
    Task<> FetchMission();
    /// Also redraws the mission window, if it is open.
    Task<> FetchMissions();
    Task<> FetchNextDay();
    /// The heart clock asks every tick once it has run out; a request already on its way is not made again.
    void RecoverHeart();
    /// Sends the report of a run that ended without reaching the server.
    Task<> CheckLastGameCompleteRequest();
    /// What the server carried out after the player had signed out, which they could not be told then.
    void TellDealsDoneAfterLeaving();
    /// Offers to resume a run that was interrupted.
    void CheckSavedGame();
    /// Sends again the deals of the account that signed in whose outcome it never learnt, tells the player what
    /// became of each and applies it, and then offers the run that was interrupted.
    Task<> SettleOpenDealsThenCheckSavedGame();
    /// Whether a run begins for it.
    bool TellSettled(const RestAPI::SettledDeal& settled);
    void TellBoxesSettled(const RestAPI::SettledDeal& settled);

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void Start() override { SetResolution(); }
    void Update() override;

private:
    Task<> AskForHearts();
    /// Levels kept from the account's last session go out first, so that the state read holds them.
    Task<> SendKeptLevelsThenFetchPlayerInfo();
    Task<> QuitAfterSaving();
    /// Ends when the save does, or when one call's deadline has passed.
    Task<> SaveWithinOneCall(Task<bool> save);
    void InitTabs();
    void CheckTutorials();
    void CheckNames();
    void SetResolution();
    void ResumeSavedGame(int theme);
    void ReloadMissionProgress();
    void CheckNextDay();
    void HandleBackKey();

    std::vector<Ref<TweenTab>> _tweenTabs;
    /// The new day has been asked for, and the player's answer has not come yet.
    bool _fetchTomorrow = false;
    /// Seconds until the new day may be asked for again.
    float _nextDayCooltime = 0;
    /// Answers to a heart recovery that brought no heart.
    int _sameHeartCounter = 0;
    /// Seconds until a heart recovery may be asked for again.
    float _recoverHeartCooltime = 0;
    OneAtATime _heartRequest;
    bool _inputBlocked = false;
};

} // namespace ox
