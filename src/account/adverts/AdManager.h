#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <vector>

namespace ox
{

/// Shows rewarded adverts through the first of three networks that has one. The game is silent meanwhile, and a view
/// that earns its reward is reported to the server.
class AdManager
{
public:
    static AdManager& Instance();

    void Init();
    bool IsReady() const;
    /// The callback runs once, in a later `Update`, and learns whether the advert was watched to its end. `type` tells
    /// the server what it paid for. Asking while an advert runs takes that advert over from the earlier caller, who
    /// gets false.
    void ShowAd(Callback<bool> callback, std::string type);
    /// The running scene calls it every frame.
    void Update();
    /// Keeps a network's answer for the next `Update`.
    void AdCallback(bool success) { _answer = success; }

private:
    void ShowThroughFirstNetwork();
    void ShowThroughSecondNetwork();
    void ShowThroughThirdNetwork();
    Callback<bool> Answerer();
    void Deliver(bool success);

    Callback<bool> _callback;
    std::vector<Callback<bool>> _replacedCallbacks;
    /// The name under which the network that was tried last is reported.
    std::string _platform;
    std::string _type;
    bool _showing = false;
    std::optional<bool> _answer;
};

} // namespace ox
