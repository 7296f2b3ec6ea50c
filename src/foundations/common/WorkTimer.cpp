/*
 * Runs callbacks after a delay, once or repeatedly, under string keys. `WorkTimer` forwards to one
 * `Schedule`, which the engine's timer step drives: it applies queued changes, counts down, fires
 * what is due and applies the changes that the callbacks made. The coroutine functions are a
 * separate path: they wait in tasks, and neither `Pause` nor the keyed timer calls affect them.
 */
#include "foundations/common/WorkTimer.h"

#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace ox
{
namespace
{

// `period` is the full interval, `secondsLeft` what remains of it; both start equal, so the first
// firing comes after one whole period.
struct Timer
{
    std::string key;
    Owner owner;
    float period;
    float secondsLeft;
    WorkTimer::Action callback;
    TimerOptions options;
    /// The order of creation, which breaks ties.
    std::uint64_t index;
};
/// Shared, so that a timer outlives a callback that clears it away.
using Timers = std::vector<std::shared_ptr<Timer>>;

/// The timers of the running engine. Callbacks may do anything, because they only queue their changes.
class Schedule
{
public:
    bool paused = false;
    /// The keys of the looping tasks that are to go on.
    std::set<std::string> runningLoops;

    Schedule()
    {
        Scene::timerStep().Add(_lifetime, [this] { Step(); });
    }

    /// Differs from every other key that it has given or will give, as long as each is used for a timer.
    std::string FreshKey() const { return "#" + std::to_string(_timersMade); }

    void Add(std::string_view key, Owner owner, float seconds, WorkTimer::Action callback, TimerOptions options)
    {
        // With `refresh` the new timer replaces the one under its key; otherwise the existing one
        // wins and the new one is dropped.
        if (options.refresh)
            Stop(key);
        else if (IsTaken(key))
            return;
        _pending.push_back(std::make_shared<Timer>(
            Timer{std::string(key), owner, seconds, seconds, std::move(callback), std::move(options), _timersMade++}));
    }

    void Stop(std::string_view key)
    {
        // A live timer is only marked here, since a callback may be calling in the middle of a
        // step. If it is already due in that step, it still fires.
        if (_live.contains(key))
            _stopped.emplace_back(key);
        std::erase_if(_pending, [key](const auto& timer) { return timer->key == key; });
    }

    Timer* FindLive(std::string_view key) const
    {
        const auto found = _live.find(key);
        return found != _live.end() && found->second->owner.IsAlive() ? found->second.get() : nullptr;
    }

    // Takes effect at once and leaves pending timers alone, so those still start at the next
    // change.
    void ClearLive() { _live.clear(); }

private:
    bool IsTaken(std::string_view key) const
    {
        if (FindLive(key))
        {
            Log::Error("[WorkTimer] Already contains UpdateItem: {}", key);
            return true;
        }
        return std::ranges::any_of(_pending,
                                   [key](const auto& timer) { return timer->key == key && timer->owner.IsAlive(); });
    }

    void Step()
    {
        if (paused)
            return;
        // Timers added since the last step enter here and count down in this very step. Those
        // added by callbacks enter at the second call and begin counting in the next step.
        ApplyChanges();
        for (const auto& timer : CountDown())
            Fire(*timer);
        ApplyChanges();
    }

    void ApplyChanges()
    {
        // Removals go before additions, so that a refreshed key loses its old timer and then gains
        // the new one. The other way round, the new timer would be refused and the old one erased.
        for (const std::string& key : std::exchange(_stopped, {}))
            _live.erase(key);
        // This must also precede the additions: `emplace` does not overwrite, so a dead owner's
        // timer would block a new one with its key.
        std::erase_if(_live, [](const auto& entry) { return !entry.second->owner.IsAlive(); });
        for (const auto& timer : std::exchange(_pending, {}))
            if (timer->owner.IsAlive())
                _live.emplace(timer->key, timer);
    }

    /// Gives the timers that are due, in the order in which they fire.
    Timers CountDown() const
    {
        // A copy, because a timer's condition is outside code that may clear the live map during
        // this loop.
        Timers live;
        live.reserve(_live.size());
        for (const auto& [key, timer] : _live)
            live.push_back(timer);

        Timers due;
        for (const auto& timer : live)
        {
            // A timer whose condition does not hold keeps its remaining time and resumes from
            // there.
            if (!IsCounting(*timer))
                continue;
            timer->secondsLeft -= Time::deltaTime();
            if (timer->secondsLeft <= 0)
                due.push_back(timer);
        }
        // The most overdue fires first: -0.03 comes before -0.01.
        std::ranges::sort(due, {}, [](const auto& timer) { return std::pair(timer->secondsLeft, timer->index); });
        return due;
    }

    static bool IsCounting(const Timer& timer)
    {
        bool counts = timer.owner.IsAlive();
        // The guarded call has to stand on the left, since it is what sets `counts` before the
        // right side reads it.
        if (counts && timer.options.condition)
            return Log::Guard([&] { counts = timer.options.condition(); }) && counts;
        return counts;
    }

    void Fire(Timer& timer)
    {
        // The owner is tested again because a callback earlier in this step may have ended it.
        if (timer.callback && timer.owner.IsAlive())
            Log::Guard(timer.callback);

        // Counts the firings left, this one included: 3 goes to 2, then 1, and the third firing
        // ends the timer. 0 also ends after one firing, and a negative count loops without end. A
        // timer fires at most once per step, so after a long frame it catches up over the
        // following steps.
        int& firings = timer.options.loopCount;
        if (!timer.options.loop || firings == 0 || firings == 1)
        {
            _stopped.push_back(timer.key);
            return;
        }
        if (firings > 0)
            --firings;
        // What it was overdue carries over, so that its phase does not drift.
        timer.secondsLeft += timer.period;
    }

    Lifetime _lifetime;
    std::map<std::string, std::shared_ptr<Timer>, std::less<>> _live;
    Timers _pending;
    std::vector<std::string> _stopped;
    std::uint64_t _timersMade = 0;
};

Schedule& TheSchedule()
{
    return Process::Get<Schedule>();
}

// The callback is taken by value, because the coroutine's frame must own it after the caller has
// returned.
Task<> RunLater(Owner, float seconds, WorkTimer::Action callback)
{
    co_await Wait::Seconds(seconds);
    if (callback)
        callback();
}

Task<> RunLoop(Owner, float seconds, WorkTimer::Action callback, std::string key)
{
    // The key is tested only before each wait, so a loop stopped during a wait still runs its
    // callback once more.
    while (TheSchedule().runningLoops.contains(key))
    {
        co_await Wait::Seconds(seconds);
        if (callback)
            callback();
    }
}

} // namespace

std::string WorkTimer::Do(Owner owner, float seconds, Action callback, TimerOptions options)
{
    // The number in the key is the count of timers made, which `Add` then raises, so the next key
    // differs.
    std::string key = TheSchedule().FreshKey();
    Do(key, owner, seconds, std::move(callback), std::move(options));
    return key;
}

void WorkTimer::Do(Owner owner, std::string_view postKey, float seconds, Action callback, TimerOptions options)
{
    Do(Key(owner, postKey), owner, seconds, std::move(callback), std::move(options));
}

void WorkTimer::Do(std::string_view key, Owner owner, float seconds, Action callback, TimerOptions options)
{
    TheSchedule().Add(key, owner, seconds, std::move(callback), std::move(options));
}

void WorkTimer::Stop(std::string_view key)
{
    TheSchedule().Stop(key);
}

float WorkTimer::GetTime(std::string_view key)
{
    const Timer* timer = TheSchedule().FindLive(key);
    // A timer added since the last step is still pending and gives -1 as well.
    return timer ? timer->secondsLeft : -1;
}

void WorkTimer::ChangeTime(std::string_view key, float seconds)
{
    // The period changes too, so a looping timer keeps the new interval. Pending timers are not
    // found and stay as they were.
    if (Timer* timer = TheSchedule().FindLive(key))
        timer->period = timer->secondsLeft = seconds;
}

std::string WorkTimer::GetObjectKey(Owner owner)
{
    // The hyphen closes the id, so the prefix for owner 1, "@1-", does not match keys of owner 12.
    // The "@" keeps these keys apart from the "#" of generated ones.
    return "@" + std::to_string(owner.id()) + "-";
}

void WorkTimer::ClearAll()
{
    TheSchedule().ClearLive();
}

void WorkTimer::Pause()
{
    TheSchedule().paused = true;
}

void WorkTimer::Resume()
{
    TheSchedule().paused = false;
}

void WorkTimer::DoCoroutine(Owner owner, float seconds, Action callback)
{
    RunLater(owner, seconds, std::move(callback));
}

void WorkTimer::LoopCoroutine(Owner owner, float seconds, Action callback, std::string key)
{
    // The key must be in the set before the loop makes its first test, and must be copied there
    // before it is moved away below.
    TheSchedule().runningLoops.insert(key);
    RunLoop(owner, seconds, std::move(callback), std::move(key));
}

void WorkTimer::StopLoopCoroutine(const std::string& key)
{
    TheSchedule().runningLoops.erase(key);
}

} // namespace ox
