// The buttons that the settings window has in development mode only.
#include "services/settings/SettingsPanel.h"

#include "account/adverts/AdManager.h"
#include "account/adverts/AdmobManager.h"
#include "account/adverts/TapjoyManager.h"
#include "account/adverts/VideoAdsManager.h"
#include "account/net/RestAPI.h"
#include "engine/core/Log.h"
#include "lobby/ArchivePanel.h"
#include "services/ranking/RankingTab.h"

namespace ox
{
namespace
{

Callback<bool> LogResult(Owner owner)
{
    // The lambda captures nothing and only logs, so the same callback serves every network.
    return {owner, [](bool success) { Log::Info("[SettingsPanel] Test advert ended, success = {}", success); }};
}

Callback<> LogFailure(Owner owner)
{
    return {owner, [] { Log::Info("[SettingsPanel] Test advert failed"); }};
}

} // namespace

void SettingsPanel::OnClickTestAdmob()
{
    AdmobManager::Instance().ShowAd(LogResult(this), LogFailure(this));
}

void SettingsPanel::OnClickTestTapjoy()
{
    TapjoyManager::Instance().ShowVideoAd(LogResult(this), LogFailure(this));
}

void SettingsPanel::OnClickTestVideoAds()
{
    // This call takes the result callback alone, so a failure can show in the log only as success
    // = false.
    VideoAdsManager::Instance().ShowRewardedAd(LogResult(this));
}

void SettingsPanel::OnClickTestMediation()
{
    AdManager::Instance().ShowAd(LogResult(this), "");
}

Task<> SettingsPanel::OnClickTestRanking()
{
    // Awaited first, so that the ranking is asked for after the new entry has been answered.
    co_await RestAPI::AddRanking({.value = 1});
    // The answer only goes into the tab's map; the rows change when theme 1 is next drawn.
    co_await ArchivePanel::Instance->rankingTab->FetchRanking(1);
}

} // namespace ox
