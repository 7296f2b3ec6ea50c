#include "account/net/Web.h"
#include "account/player/GameManager.h"
#include "account/player/Links.h"
#include "account/player/ZorvPrefs.h"
#include "engine/animation/Tween.h"
#include "engine/core/Format.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "foundations/common/Constants.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/ui/windows/Popup.h"

namespace ox::Web
{
namespace
{

constexpr float BusySeconds = 5;

void Notify(std::string text, std::function<void()> afterwards)
{
    if (Popup* popup = GameManager::Get().GetPopup())
        popup->Show(std::move(text), Popup::Type::Ok, {Owner::Process(), [afterwards](bool) { afterwards(); }});
}

void QuitUnlessDeveloping()
{
    if (!Constants::DEVELOPMENT_MODE())
        Application::Quit();
}

void HoldStill()
{
    GameManager::Get().ShowLoading(true);
    Tween::Delay(Owner::Process(), BusySeconds, [] { GameManager::Get().ShowLoading(false); });
}

void AskForUpdate()
{
    Notify(L("PleaseUpdate"), [] {
        Links::OpenStorePage();
        QuitUnlessDeveloping();
    });
}

/// The login scene has its own words for these.
void ReturnToLogin(std::string reason)
{
    if (!GameManager::Get().IsCurrentScene(ISceneController::Kind::Login))
        Notify(std::move(reason), [] { Scene::Load(SceneName::Login); });
}

void AnnounceMaintenance(const std::string& message)
{
    ZorvPrefs::SetString(PrefKey::InspectionText, Replace(message, "\\n", "\n"), false);
    Notify(OutageNotice(), QuitUnlessDeveloping);
}

} // namespace

void HandleErrorCode(std::string_view uri, const ResponseModel& response)
{
    // The player has had the advert's reward already, and is not to be troubled about its report.
    if (uri.find("/player/ad") != uri.npos)
        return;

    switch (response.code)
    {
    case ResponseCode::Busy:
        return HoldStill();
    case ResponseCode::UpdateRequired:
        return AskForUpdate();
    case ResponseCode::Blocked:
        return ReturnToLogin(L("BlockedAccount"));
    case ResponseCode::Maintenance:
        return AnnounceMaintenance(response.msg);
    case ResponseCode::UnknownToken:
        return ReturnToLogin(L("ServerConnectError"));
    }
}

// Mends a lost answer to a deal, after which the game kept figures that the server might no longer hold.
void HandleLostAnswer(const Request& request, const ResponseModel& response)
{
    const bool aboutThePlayer = !request.uri.starts_with("/auth");
    if ((response.mayHaveGoneThrough || MayHaveGoneThrough(response)) && request.changesState() && aboutThePlayer)
        GameManager::Get().ReadStateAgain();
}

// Mends a repeat under an open deal's key that was taken as new, with the old totals of the server's record, and told
// as a success of what did not happen again.
void HandleDoneBefore(const Request& request, ResponseModel& response)
{
    // A server that does not say where an answer came from is taken to have answered from its record.
    const std::optional<std::string> mark = response.www ? response.www->Header(ReplayedHeader) : std::nullopt;
    if (!request.sentBefore || !response.isSuccess() || mark == "false")
        return;
    GameManager::Get().ReadStateAgain();
    if (request.appliesRecord)
        return;
    response.code = ResponseCode::DoneBefore;
    response.msg = "OpenDealDone";
}

std::string OutageNotice()
{
    const std::string notice = ZorvPrefs::GetString(PrefKey::InspectionText, "", false);
    return notice.empty() ? L("CanNotConnectServer") : Text::Literal(notice);
}

} // namespace ox::Web
