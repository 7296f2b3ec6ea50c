/*
 * Takes the player from a sign-in button or a stored token to the next scene. Auth gets a token
 * for an id, HandleAuthResponse stores it and passes it to Login, and Login begins the session and
 * starts FetchInfo, which loads the player's state and picks the scene. Failures of Auth and Login
 * meet in CheckError, which leads to registration, one more authentication, a notice or the
 * sign-in buttons. _accountType decides which service and id are used, while the id stored on the
 * device serves the steps that must work without a button press.
 */
#include "account/login/Scene_Login.h"
#include "account/net/RestAPI.h"
#include "account/net/Web.h"
#include "account/player/GameManager.h"
#include "account/player/Links.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/ui/windows/Popup.h"

namespace ox
{
namespace
{

/// An answer to an authentication that takes longer is dropped.
constexpr float AuthPatienceSeconds = 3;
/// How long the last status can be read before the next scene.
constexpr float FarewellSeconds = 0.5f;

std::string LastLoginId()
{
    return ZorvPrefs::GetString(PrefKey::LastLoginId, "", false);
}

/// The stored token always belongs to the stored id, under which the account's preferences are kept.
void RememberSignIn(const std::string& id, Constants::AccountType type)
{
    // The comparison has to precede the writing of the new id, or the two would always match. When
    // "A" was stored and "B" signs in, A's token goes first, so that a game killed halfway does
    // not start next time with A's token under B's id.
    if (id != LastLoginId())
        RestAPI::ClearAccessToken();
    ZorvPrefs::SetString(PrefKey::LastLoginId, id, false);
    ZorvPrefs::SetInt(PrefKey::LastLoginType, static_cast<int>(type), false);
}

void BeginSession(const AuthResponseModel& answer)
{
    // From here on the account's own preferences are read and written under this id. The stored id
    // is used because an automatic login has no other.
    ZorvPrefs::keyPrefix() = LastLoginId();
    ZorvPrefs::DeleteKey(PrefKey::InspectionText, false);

    GameManager& manager = GameManager::Get();
    manager.offlineMode = false;
    manager.openDealsToSettle = true;
    manager.missionModel.reset();
    manager.postModel.reset();
    const DateTime serverTime = answer.serverTime_();
    // Server time minus device time: a server at 12:00:05 and a device at 12:00:00 give five
    // seconds. DateTime::Min() counts as no time given and leaves the gap at zero.
    manager.serverTimeGap = serverTime == DateTime::Min() ? TimeSpan() : serverTime - DateTime::Now();
}

std::string BlockedNotice(const AuthResponseModel& answer)
{
    std::string details;
    if (!answer.blockedComment.empty())
        details += "<size=24>" + Format(L("BlockedReasonFormat"), Text::Literal(answer.blockedComment)) + "</size>\n";
    if (answer.blockedUntilAt_() != DateTime::Min())
        details += "<size=24>" + Format(L("BlockedUntilFormat"), answer.blockedUntilAt_().ToLocalText()) + "</size>";
    return L("BlockedAccountAlert") + (details.empty() ? "" : "\n\n" + details);
}

/// A player who has never fought starts with the battle tutorial.
const char* ChooseNextScene()
{
    GameManager& manager = GameManager::Get();
    // The tutorial needs both a played count of zero and no stored tutorial value of zero or more.
    // It reads the player's data, so the fetch has to be over.
    if (manager.data.playedCount != 0 || ZorvPrefs::GetInt(PrefKey::InGameTutorial, -1, true) >= 0)
        return SceneName::Lobby;
    manager.currentTheme = GameManager::TutorialTheme;
    return SceneName::Game;
}

} // namespace

void Scene_Login::AutoLogin()
{
    const std::optional<std::string> token = ZorvPrefs::FindString(PrefKey::AccessToken, false);
    if (!token)
        return ReadyToAuth(true);
    ShowSignInButtons(false);
    // Login is given the token directly, but the fetches after it take theirs from the session,
    // which is still empty when the token comes from the preferences.
    RestAPI::SetAccessToken(*token);
    Login(*token);
}

void Scene_Login::OnClickTestLogin()
{
    _accountType = AccountType::Test;
    Auth(signInId());
}

void Scene_Login::SignInWith(AccountType type)
{
    _request.Run([this, type] {
        // Set inside the job and not before it, so that the type changes only when the job is run.
        _accountType = type;
        return PlatformSignIn();
    });
}

Task<> Scene_Login::PlatformSignIn()
{
    const bool isApple = _accountType == AccountType::AppleID;
    // Apple is asked every time, the other services only while they have no user id. If the id is
    // still empty afterwards, Auth returns at once.
    if (isApple || signInId().empty())
    {
        const SignInResult result = co_await signInService().Authenticate();
        if (isApple && !result.error.empty())
        {
            ShowStatusText("AppleLoginFailed");
            Log::Warning("AppleID Error: {}", result.error);
            co_return;
        }
    }
    Auth(signInId());
}

SignIn& Scene_Login::signInService() const
{
    if (_accountType == AccountType::AppleID)
        return SignIn::Get(SignIn::Service::Apple);
    return SignIn::Get(_accountType == AccountType::GameCenter ? SignIn::Service::GameCenter
                                                               : SignIn::Service::PlayGames);
}

std::string Scene_Login::signInId() const
{
    return _accountType == AccountType::Test ? testLoginIdInput->text() : signInService().userId();
}

Task<> Scene_Login::Auth(std::string id)
{
    if (id.empty())
        co_return;
    ShowSignInButtons(false);
    // Stored before the request leaves, since ReAuth and BeginSession take the id from the
    // preferences.
    RememberSignIn(id, _accountType);
    ShowStatusText("Auth...");

    const Task<AuthResponseModel> request = RestAPI::Auth(id);
    // Shared by the timer and this coroutine, as either may finish first. An answer after one
    // second makes the timer find nothing running; one after four seconds finds the flag set.
    const auto timedOut = std::make_shared<bool>(false);
    WorkTimer::Do(this, AuthPatienceSeconds, [this, request, timedOut] {
        *timedOut = request.IsRunning();
        if (*timedOut)
            NetworkIssue();
    });
    const AuthResponseModel answer = co_await request;
    // The sign-in buttons are back by now, so even a success is dropped: going on could cross a
    // sign-in the player has started since.
    if (*timedOut)
        co_return;

    if (answer.isSuccess())
        HandleAuthResponse(answer);
    else
        CheckError(answer);
}

Task<> Scene_Login::ReAuth()
{
    // Without this a server that grants tokens and then calls them expired would keep Login and
    // ReAuth calling each other without end.
    if (_reAuthNow)
        co_return AuthFailed();
    _reAuthNow = true;

    ShowStatusText("ReAuth...");
    // Uses the stored id and not signInId(), which after an automatic login does not tell whose
    // token it was.
    const AuthResponseModel answer = co_await RestAPI::Auth(LastLoginId());
    if (answer.isSuccess())
        HandleAuthResponse(answer);
    else
        AuthFailed();
}

void Scene_Login::HandleAuthResponse(const AuthResponseModel& answer)
{
    Log::Info("Authentication succeeded");
    RestAPI::SetAccessToken(answer.accessToken);
    Login(answer.accessToken);
}

Task<> Scene_Login::Login(std::string token)
{
    ShowStatusText("Login...");
    const AuthResponseModel answer = co_await RestAPI::Login(token);
    if (!answer.isSuccess())
        co_return CheckError(answer);

    BeginSession(answer);
    ShowStatusText("LoginSuccess");
    FetchInfo();
}

void Scene_Login::CheckError(const AuthResponseModel& answer)
{
    // The buttons return only once the notice is closed.
    if (answer.code == ResponseCode::Blocked)
        popup->Show(BlockedNotice(answer), Popup::Type::Ok, {this, [this](bool) { ReadyToAuth(true); }});
    else if (answer.code == ResponseCode::UnknownAccount)
        OpenRegisterPanel();
    else if (answer.code == ResponseCode::ExpiredToken)
        ReAuth();
    else if (answer.isNetworkError())
        NetworkIssue();
    else
        AuthFailed();
}

void Scene_Login::AuthFailed()
{
    ShowStatusText("AuthFailed");
    ReadyToAuth(false);
}

void Scene_Login::NetworkIssue()
{
    ShowStatusText("CanNotConnectServer");
    popup->Show(Web::OutageNotice());
    ReadyToAuth(false);
}

void Scene_Login::VersionIssue()
{
    popup->Show(L("PleaseUpdate"), Popup::Type::Ok, {this, [](bool) { Links::OpenStorePage(); }});
}

// The status key serves twice: "FetchShopInfo" is shown while waiting, and "FetchShopInfoFailed"
// if the request fails. The handler is called on success only.
template <class Answer>
Task<bool> Scene_Login::Fetch(const char* statusKey, Task<Answer> request, void (GameManager::*take)(const Answer&))
{
    ShowStatusText(statusKey);
    const Answer answer = co_await request;
    if (answer.isSuccess())
        (GameManager::Get().*take)(answer);
    else
        ShowStatusText(std::string(statusKey) + "Failed");
    co_return answer.isSuccess();
}

Task<> Scene_Login::FetchInfo()
{
    // Each request is made only when the one before it has succeeded, because && stops at the
    // first false. If the deck fails, buildings and shop are not asked for and the deck's failure
    // stays on the status line.
    const bool fetched =
        co_await Fetch("FetchPlayerInfo", RestAPI::GetPlayerInfo(), &GameManager::HandlePlayerDataResponse) &&
        co_await Fetch("FetchCardInfo", RestAPI::GetAllCards(), &GameManager::HandleCardListResponse) &&
        co_await Fetch("FetchDeckInfo", RestAPI::GetDeck(), &GameManager::HandleDeckResponse) &&
        co_await Fetch("FetchBuildingInfo", RestAPI::GetBuildingInfo(), &GameManager::HandleBuildingResponse) &&
        co_await Fetch("FetchShopInfo", RestAPI::GetShop(), &GameManager::HandleShopResponse);
    if (!fetched)
        co_return;

    GameManager::Get().logined = true;
    ShowStatusText("FetchComplete");
    const char* next = ChooseNextScene();
    Scene::Announce(next, FarewellSeconds);
    WorkTimer::Do(this, FarewellSeconds, [next] { Scene::Load(next); });
}

} // namespace ox
