/*
 * Runs one advert at a time and hands its outcome to whoever asked last. A request tries the
 * networks in order, each getting the next one as its fail callback. A network's answer is only
 * stored by `AdCallback`; `Update` takes it out and `Deliver` passes it on. An earned view is then
 * reported, and a failed report waits in `_unreported` until `ReportAgain` takes it.
 */
#include "account/adverts/AdManager.h"

#include "account/adverts/AdmobManager.h"
#include "account/adverts/TapjoyManager.h"
#include "account/adverts/VideoAdsManager.h"
#include "account/net/RestAPI.h"
#include "account/net/Session.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "foundations/common/DevLog.h"

namespace ox
{

AdManager& AdManager::Instance()
{
    return Process::Get<AdManager>();
}

void AdManager::Init()
{
    VideoAdsManager::Instance().Init();
    TapjoyManager::Instance().Init();
    AdmobManager::Instance().Init();
}

bool AdManager::IsReady() const
{
    return AdmobManager::Instance().IsReady() || TapjoyManager::Instance().IsAdReady() ||
           VideoAdsManager::Instance().IsReady();
}

void AdManager::ShowAd(Callback<bool> callback, std::string type)
{
    ShowAd(std::move(callback), std::move(type), nullptr);
}

void AdManager::ShowAd(Callback<bool> callback, std::string type, Callback<ResponseModel> reported)
{
    // The earlier callback joins the replaced ones, which get false in the next `Update`. If an
    // advert is already running, nothing else is started: its answer will go to the new caller,
    // under the new type.
    _replacedCallbacks.push_back(std::exchange(_callback, std::move(callback)));
    _type = std::move(type);
    _reported = std::move(reported);
    if (std::exchange(_showing, true))
        return;

    Audio::SetGlobalVolume(0);
    Utility::Log(Format("ShowAd (platform={0} / type={1})", Application::platform(), _type));
    // When the guarded attempt fails, the false answer still travels through `Update`, which ends
    // the request and turns the sound on again.
    if (!Log::Guard([this] { ShowThroughFirstNetwork(); }))
        AdCallback(false);
}

void AdManager::Update()
{
    // The list is emptied before the loop, so a callback that calls `ShowAd` adds to a new list
    // and not to the one being walked.
    for (const Callback<bool>& replaced : std::exchange(_replacedCallbacks, {}))
        replaced(false);
    if (const std::optional<bool> answer = std::exchange(_answer, std::nullopt); answer && _showing)
        Deliver(*answer);
}

void AdManager::ShowThroughFirstNetwork()
{
    _platform = "Admob";
    AdmobManager::Instance().ShowAd(Answerer(), {Owner::Process(), [this] { ShowThroughSecondNetwork(); }});
}

void AdManager::ShowThroughSecondNetwork()
{
    _platform = "Tapjoy";
    TapjoyManager::Instance().ShowVideoAd(Answerer(), {Owner::Process(), [this] { ShowThroughThirdNetwork(); }});
}

void AdManager::ShowThroughThirdNetwork()
{
    _platform = BuildSettings::GetString("adverts.thirdNetworkName");
    VideoAdsManager::Instance().ShowRewardedAd(Answerer());
}

Callback<bool> AdManager::Answerer()
{
    return {Owner::Process(), [this](bool success) { AdCallback(success); }};
}

void AdManager::Deliver(bool success)
{
    // The callback may ask for the next advert.
    AdRequestModel report{_platform, _type};
    const Callback<bool> callback = std::exchange(_callback, nullptr);
    Callback<ResponseModel> reported = std::exchange(_reported, nullptr);
    // Cleared before the callback runs, so that a `ShowAd` from within it starts a new advert. The
    // volume is restored before it too, or that advert's muting would be undone.
    _showing = false;
    Audio::SetGlobalVolume(1);

    Log::Guard([&] { callback(success); });
    if (success)
        Report(Session::Get().signIn, std::move(report), std::move(reported));
}

void AdManager::ReportAgain(const std::string& type, Callback<ResponseModel> reported)
{
    const auto kept = _unreported.find(type);
    if (kept == _unreported.end() || !kept->second.signIn.IsAlive())
        return reported({});

    // Copied out, since erasing the entry destroys it. If this attempt fails too, `Report` keeps
    // it again.
    const AdRequestModel report = kept->second.report;
    _unreported.erase(kept);
    Report(Session::Get().signIn, report, std::move(reported));
}

// Mends a report that was sent and forgotten: the server pays some adverts only when it hears of them, so a screen
// that shows such a reward waits for this answer, and a report that failed is kept to be sent again.
Task<> AdManager::Report(Owner signIn, AdRequestModel report, Callback<ResponseModel> reported)
{
    const ResponseModel answer = co_await RestAPI::AdLog(report);
    // One report is kept per type: a second failure of the same type replaces the first.
    if (!answer.isSuccess())
        Instance()._unreported.insert_or_assign(report.type, Unreported{report, signIn});
    reported(answer);
}

} // namespace ox
