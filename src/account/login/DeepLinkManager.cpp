/*
 * Polls for a deep link each frame and, if it is the event link, opens the partner's page with the
 * player's encrypted token in the address.
 */
#include "account/login/DeepLinkManager.h"

#include "account/net/RestAPI.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/scene/Scene.h"
#include "foundations/common/Cipher.h"

namespace ox
{
namespace
{

constexpr std::string_view EventLink = "oxbrell://event_zh";
constexpr const char* PartnerLink = "zh://oxbrell_event?token=";
constexpr std::size_t KeyBytes = 16;

std::string PresentOrStoredToken()
{
    // The token of the present session comes first. The stored one serves when a link arrives
    // while the session has none.
    const std::string token = RestAPI::accessToken().value_or("");
    return token.empty() ? ZorvPrefs::GetString(PrefKey::AccessToken, "", false) : token;
}

} // namespace

void DeepLinkManager::Awake()
{
    Instance = this;
    Scene::KeepAcrossLoads(node());
}

void DeepLinkManager::Update()
{
    if (const std::optional<std::string> link = Application::TakeDeepLink())
        OnDeepLinkURLOpened(*link);
}

void DeepLinkManager::OnDeepLinkURLOpened(std::string_view deepLinkUrl)
{
    // The event link may stand anywhere in the address, so one with parameters after it matches
    // too.
    if (deepLinkUrl.find(EventLink) == deepLinkUrl.npos)
        return;
    Log::Info("DeepLink: the partner's event");

    const std::string token = PresentOrStoredToken();
    const std::string key = BuildSettings::GetString("deepLinkKey");
    if (!token.empty() && key.size() == KeyBytes)
        Application::OpenURL(PartnerLink + Utility::AESEncryptWithServer(token, key));
}

} // namespace ox
