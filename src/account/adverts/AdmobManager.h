#pragma once

#include "engine/core/Callback.h"

namespace ox
{

/// The first advert network. It keeps one advert loading or loaded.
class AdmobManager
{
public:
    static AdmobManager& Instance();

    void Init();
    /// Starts loading the next advert.
    void ReadyAd();
    bool IsReady() const;
    /// Calls `failCallback` at once when there is nothing to show, and otherwise `callback` when the advert closes.
    void ShowAd(Callback<bool> callback, Callback<> failCallback);

private:
    void HandleRewardedAdClosed(bool rewarded);
    /// The next scene, or the next request for an advert, loads again.
    void HandleAdFailed();

    Callback<bool> _callback;
    bool _inited = false;
    /// An advert is loading or loaded.
    bool _hasAd = false;
};

} // namespace ox
