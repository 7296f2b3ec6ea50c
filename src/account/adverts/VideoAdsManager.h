#pragma once

#include "engine/core/Callback.h"

namespace ox
{

/// The third advert network, and the last resort.
class VideoAdsManager
{
public:
    static VideoAdsManager& Instance();

    void Init();
    bool IsReady() const;
    /// Answers false at once when there is nothing to show.
    void ShowRewardedAd(Callback<bool> callback);

private:
    Callback<bool> _adsCallback;
};

} // namespace ox
