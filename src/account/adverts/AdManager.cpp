#include "account/adverts/AdManager.h"

#include "account/adverts/AdmobManager.h"
#include "account/adverts/TapjoyManager.h"
#include "account/adverts/VideoAdsManager.h"
#include "account/net/RestAPI.h"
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
    _replacedCallbacks.push_back(std::exchange(_callback, std::move(callback)));
    _type = std::move(type);
    if (std::exchange(_showing, true))
        return;

    Audio::SetGlobalVolume(0);
    Utility::Log(Format("ShowAd (platform={0} / type={1})", Application::platform(), _type));
    if (!Log::Guard([this] { ShowThroughFirstNetwork(); }))
        AdCallback(false);
}

void AdManager::Update()
{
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
    const AdRequestModel report{_platform, _type};
    const Callback<bool> callback = std::exchange(_callback, nullptr);
    _showing = false;
    Audio::SetGlobalVolume(1);

    Log::Guard([&] { callback(success); });
    if (success)
        RestAPI::AdLog(report);
}

} // namespace ox
