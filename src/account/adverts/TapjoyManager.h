#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace ox
{
enum class AdResult;

/// The second advert network. It has one placement for the lobby and one for every other scene.
class TapjoyManager
{
public:
    static TapjoyManager& Instance();

    void Init();
    /// Each opens its placement, as soon as the network is connected.
    void InitLobby() { Open(_lobby); }
    void InitGame() { Open(_game); }
    /// Starts loading an advert for the running scene.
    void ReadyAd();

    bool IsAdReady() const;
    bool IsLobbyAdReady() const { return IsReady(_lobby); }
    bool IsGameAdReady() const { return IsReady(_game); }
    /// Calls `failCallback` at once when there is nothing to show, and otherwise `callback` when the advert closes.
    void ShowVideoAd(Callback<bool> callback, Callback<> failCallback);

private:
    struct Placement
    {
        std::string name;
        /// To be opened once the network connects.
        bool requested = false;
        bool open = false;
        Callback<bool> callback;
    };

    static bool IsReady(const Placement& placement);
    Placement& currentPlacement();
    void Open(Placement& placement);
    void OnConnectSuccess();
    void OnVideoClosed(const std::string& name, AdResult result);

    Placement _lobby{"Lobby"};
    Placement _game{"Ingame"};
    bool _inited = false;
};

} // namespace ox
