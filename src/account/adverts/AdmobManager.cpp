/*
 * Keeps a rewarded advert at hand: loading starts at `Init`, and again as soon as an advert has
 * closed. A failed load is not repeated on the spot; `_hasAd` is cleared, and the next `Init` or
 * `ShowAd` starts another.
 */
#include "account/adverts/AdmobManager.h"

#include "engine/core/Process.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/BuildSettings.h"
#include "foundations/common/DevLog.h"

namespace ox
{
namespace
{

AdNetwork& Network()
{
    return AdNetwork::Get(AdNetwork::Slot::First);
}

std::string AdUnitId()
{
    return BuildSettings::GetString("adverts.adUnitId");
}

} // namespace

AdmobManager& AdmobManager::Instance()
{
    return Process::Get<AdmobManager>();
}

void AdmobManager::Init()
{
    if (!std::exchange(_inited, true))
        Network().Connect("");
    if (!_hasAd)
        ReadyAd();
}

void AdmobManager::ReadyAd()
{
    Network().listener = {
        .loadFailed = [this](const std::string&, const std::string&) { HandleAdFailed(); },
        .closed = [this](const std::string&, AdResult result) { HandleRewardedAdClosed(result == AdResult::Finished); },
    };
    // Set before `Load`, so that a failure reported during that call can still clear it.
    _hasAd = true;
    Network().Load(AdUnitId());
}

bool AdmobManager::IsReady() const
{
    return Network().IsReady(AdUnitId());
}

void AdmobManager::ShowAd(Callback<bool> callback, Callback<> failCallback)
{
    if (IsReady())
    {
        _callback = std::move(callback);
        Network().Show(AdUnitId());
        return;
    }
    // Not ready can also mean still loading. Then `_hasAd` is true and no second load is started,
    // but the caller is still sent on at once.
    if (!_hasAd)
        ReadyAd();
    failCallback();
}

void AdmobManager::HandleRewardedAdClosed(bool rewarded)
{
    if (rewarded)
        Utility::Log("HandleUserEarnedReward");
    Utility::Log("HandleRewardedAdClosed");
    std::exchange(_callback, nullptr)(rewarded);
    ReadyAd();
}

void AdmobManager::HandleAdFailed()
{
    _hasAd = false;
}

} // namespace ox
