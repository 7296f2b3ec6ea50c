#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace ox
{

/// How a timer differs from a plain delay: `{.loop = true, .loopCount = 3}`.
struct TimerOptions
{
    /// While it is false the timer neither counts down nor fires.
    std::function<bool()> condition;
    bool loop = false;
    /// How often a looping timer fires in all, at least once; negative for ever.
    int loopCount = -1;
    /// Whether it replaces a timer that already has its key, or gives way to it.
    bool refresh = true;
};

/// Delayed and repeating callbacks under a key, in game time. Each frame the due ones fire once, the most overdue
/// first and the older of two equals first. A timer goes when its owner does.
///
/// Scheduling and stopping take effect just before and just after a frame's pass. So a new timer cannot be queried
/// yet, and one that is stopped during the pass in which it is due still fires.
class WorkTimer
{
public:
    using Action = std::function<void()>;

    /// A timer under a fresh key, which is returned.
    static std::string Do(Owner owner, float seconds, Action callback, TimerOptions options = {});
    /// A timer under a key that is private to its owner: two units can each have their "Tick".
    static void Do(Owner owner, std::string_view postKey, float seconds, Action callback, TimerOptions options = {});
    /// A timer under a key that everybody shares.
    static void Do(std::string_view key, Owner owner, float seconds, Action callback, TimerOptions options = {});

    static void Stop(std::string_view key);
    static void Stop(Owner owner, std::string_view postKey) { Stop(Key(owner, postKey)); }
    /// The seconds left; -1 when no live timer has the key.
    static float GetTime(std::string_view key);
    static float GetTime(Owner owner, std::string_view postKey) { return GetTime(Key(owner, postKey)); }
    static bool IsDone(std::string_view key) { return GetTime(key) <= 0; }
    static bool IsDone(Owner owner, std::string_view postKey) { return IsDone(Key(owner, postKey)); }
    /// Restarts a live timer with another delay and period.
    static void ChangeTime(std::string_view key, float seconds);
    static void ChangeTime(Owner owner, std::string_view postKey, float seconds)
    {
        ChangeTime(Key(owner, postKey), seconds);
    }
    /// What an owner's private keys begin with. It stays the same throughout the owner's life.
    static std::string GetObjectKey(Owner owner);

    /// Drops every live timer. Those scheduled since the last pass stay.
    static void ClearAll();
    static void Pause();
    static void Resume();

    // These run as tasks, out of reach of `Pause` and `ClearAll`.
    static void DoCoroutine(Owner owner, float seconds, Action callback);
    static void LoopCoroutine(Owner owner, float seconds, Action callback, std::string key);
    /// The loop ends after the wait in progress, and its callback.
    static void StopLoopCoroutine(const std::string& key);

private:
    static std::string Key(Owner owner, std::string_view postKey) { return GetObjectKey(owner).append(postKey); }
};

} // namespace ox
