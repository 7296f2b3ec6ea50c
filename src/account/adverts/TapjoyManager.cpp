/*
 * Serves adverts from two placements, chosen by whether the lobby is the current scene. A
 * placement opens only when the network is connected; until then the wish is kept in `requested`,
 * and `OnConnectSuccess` carries it out. `ShowVideoAd` stores the callback in the placement, and
 * the closing event finds it again by name.
 */
#include "account/adverts/TapjoyManager.h"

#include "account/player/GameManager.h"
#include "engine/core/Process.h"
#include "engine/platform/AdNetwork.h"
#include "foundations/common/DevLog.h"

namespace ox
{
namespace
{

AdNetwork& Network()
{
    return AdNetwork::Get(AdNetwork::Slot::Second);
}

bool IsInLobby()
{
    return GameManager::Get().IsCurrentScene(ISceneController::Kind::Lobby);
}

} // namespace

TapjoyManager& TapjoyManager::Instance()
{
    return Process::Get<TapjoyManager>();
}

void TapjoyManager::Init()
{
    // `AdManager::Init` and the login scene both call this, the latter at every visit. Only the
    // first call connects.
    if (std::exchange(_inited, true))
        return;
    Network().listener = {
        .connected = [this] { OnConnectSuccess(); },
        .loadFailed = [](const std::string&, const std::string& error) { Utility::Log("OnRequestFailure: " + error); },
        .closed = [this](const std::string& name, AdResult result) { OnVideoClosed(name, result); },
    };
    Network().Connect("");
}

void TapjoyManager::ReadyAd()
{
    if (const Placement& placement = currentPlacement(); placement.open)
        Network().Load(placement.name);
}

bool TapjoyManager::IsAdReady() const
{
    return IsInLobby() ? IsLobbyAdReady() : IsGameAdReady();
}

void TapjoyManager::ShowVideoAd(Callback<bool> callback, Callback<> failCallback)
{
    if (!IsAdReady())
    {
        ReadyAd();
        failCallback();
        return;
    }
    currentPlacement().callback = std::move(callback);
    Network().Show(currentPlacement().name);
}

bool TapjoyManager::IsReady(const Placement& placement)
{
    return placement.open && Network().IsReady(placement.name);
}

TapjoyManager::Placement& TapjoyManager::currentPlacement()
{
    return IsInLobby() ? _lobby : _game;
}

void TapjoyManager::Open(Placement& placement)
{
    // Runs twice for a placement that was asked for too early: first it sets `requested` and
    // connects, then `OnConnectSuccess` calls it again and, with the network connected, it clears
    // `requested` and opens.
    placement.requested = !Network().IsConnected();
    if (placement.requested)
    {
        Network().Connect("");
        return;
    }
    placement.open = true;
    ReadyAd();
}

void TapjoyManager::OnConnectSuccess()
{
    for (Placement* placement : {&_lobby, &_game})
        if (placement->requested)
            Open(*placement);
}

void TapjoyManager::OnVideoClosed(const std::string& name, AdResult result)
{
    if (result == AdResult::Failed)
        Utility::Log("OnVideoError: " + name);
    // Searched by name and not by scene, because the scene may have changed while the advert ran.
    // The callback is taken out before it runs, so one that it stores by asking for another advert
    // is not lost.
    for (Placement* placement : {&_lobby, &_game})
        if (placement->name == name)
            std::exchange(placement->callback, nullptr)(result == AdResult::Finished);
    ReadyAd();
}

} // namespace ox
