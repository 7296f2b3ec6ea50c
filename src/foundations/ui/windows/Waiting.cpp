/*
 * Shows an overlay for slow work only, and takes it away once the work ends.
 */
#include "foundations/ui/windows/Waiting.h"

namespace ox
{

namespace
{

Task<> Watch(Owner, std::function<bool()> isWaiting, Callback<bool> showOverlay, float seconds)
{
    co_await Wait::Seconds(seconds);
    // With a patience of 1 second, work that ends after 0.4 never calls `showOverlay`.
    if (!isWaiting())
        co_return;

    showOverlay(true);
    co_await Wait::Until([isWaiting] { return !isWaiting(); });
    showOverlay(false);
}

} // namespace

void ShowOverlayWhenLate(std::function<bool()> isWaiting, Callback<bool> showOverlay, float seconds)
{
    Watch(showOverlay.owner(), std::move(isWaiting), showOverlay, seconds);
}

} // namespace ox
