/*
 * Shows rewarded adverts from a single placement and loads the next one each time one closes.
 */
#include "account/adverts/VideoAdsManager.h"

#include "engine/core/Process.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/BuildSettings.h"

namespace ox
{
namespace
{

constexpr const char* PlacementId = "rewardedVideo";

AdNetwork& Network()
{
    return AdNetwork::Get(AdNetwork::Slot::Third);
}

} // namespace

VideoAdsManager& VideoAdsManager::Instance()
{
    return Process::Get<VideoAdsManager>();
}

void VideoAdsManager::Init()
{
    Network().listener.closed = [this](const std::string&, AdResult result) {
        // Any result but a finished advert answers false.
        std::exchange(_adsCallback, nullptr)(result == AdResult::Finished);
        Network().Load(PlacementId);
    };
    Network().Connect(BuildSettings::GetString("adverts.gameId"));
    Network().Load(PlacementId);
}

bool VideoAdsManager::IsReady() const
{
    return Network().IsReady(PlacementId);
}

void VideoAdsManager::ShowRewardedAd(Callback<bool> callback)
{
    // This is the end of the chain that `AdManager` walks, so there is no fail callback to pass
    // the request on to; it ends here with false.
    if (!IsReady())
    {
        callback(false);
        return;
    }
    _adsCallback = std::move(callback);
    Network().Show(PlacementId);
}

} // namespace ox
