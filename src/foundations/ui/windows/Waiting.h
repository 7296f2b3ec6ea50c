#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Task.h"

#include <functional>

namespace ox
{

/// How long the player waits for an answer before the loading overlay appears, in seconds.
inline constexpr float OverlayPatience = 1;

/// Calls `showOverlay(true)` if `isWaiting` still holds after `seconds`, and `showOverlay(false)` when it then ends.
void ShowOverlayWhenLate(std::function<bool()> isWaiting, Callback<bool> showOverlay, float seconds = OverlayPatience);

/// Hands a request back, and covers the screen from the moment its answer is late until it comes. The overlay goes
/// even if the window that asked is gone by then.
///
///     const auto answer = co_await WithOverlayWhenLate(request, {scene, [scene](bool v) { scene->ShowLoading(v); }});
template <class T>
Task<T> WithOverlayWhenLate(Task<T> request, Callback<bool> showOverlay, float seconds = OverlayPatience)
{
    ShowOverlayWhenLate([request] { return request.IsRunning(); }, std::move(showOverlay), seconds);
    return request;
}

/// Ignores a second tap while the work of the first is under way.
///
///     void ShopPanel::OnClickBuy() { _purchase.Run([this] { return Buy(); }); }
class OneAtATime
{
public:
    bool isBusy() const { return _task.IsRunning(); }

    void Run(const std::function<Task<>()>& start)
    {
        if (!isBusy())
            _task = start();
    }

private:
    Task<> _task;
};

} // namespace ox
