#pragma once

#include "account/wire/Requests.h"
#include "account/wire/ResponseModel.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"

#include <map>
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
    /// For an advert whose reward the server gives when the report reaches it: `reported` gets the report's answer
    /// once it has come. A skipped advert is never reported. A report that fails is kept for `ReportAgain`.
    void ShowAd(Callback<bool> callback, std::string type, Callback<ResponseModel> reported);
    /// Sends the last failed report of this type once more, so that a watched advert need not be watched again. With
    /// none kept for this sign-in, nothing is sent and `reported` gets a failure at once.
    void ReportAgain(const std::string& type, Callback<ResponseModel> reported);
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
    static Task<> Report(Owner signIn, AdRequestModel report, Callback<ResponseModel> reported);

    Callback<bool> _callback;
    std::vector<Callback<bool>> _replacedCallbacks;
    /// The name under which the network that was tried last is reported.
    std::string _platform;
    std::string _type;
    Callback<ResponseModel> _reported;
    struct Unreported
    {
        AdRequestModel report;
        Owner signIn;
    };
    /// The reports that failed, by type, each until it is sent again.
    std::map<std::string, Unreported> _unreported;
    bool _showing = false;
    std::optional<bool> _answer;
};

} // namespace ox
