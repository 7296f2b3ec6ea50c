/*
 * Holds suspended coroutines in one list, resumes those whose condition has come true and destroys
 * those whose owner is gone or whose awaited task was dropped. Park adds an entry, and the frame
 * loop's calls to Tasks sweep the list. Conditions are polled on each full pass, so a wait ends at
 * the first pass after it falls due, not at the exact moment.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/core/Time.h"

#include <vector>

namespace ox
{
namespace
{

using Status = detail::TaskState::Status;

struct Parked
{
    std::coroutine_handle<> coroutine;
    // Kept alive by the coroutine's own promise, so it must not be read once the coroutine has
    // been resumed or destroyed.
    const detail::TaskState* state;
    std::function<bool()> isReady;
    std::shared_ptr<const detail::TaskState> awaits;

    bool IsOrphaned() const { return !state->owner.IsAlive() || (awaits && awaits->status == Status::Dropped); }
};

struct Scheduler
{
    ~Scheduler() { DropAll(); }

    void DropAll()
    {
        // Destroying a coroutine runs the destructors of its locals, which may park new tasks, so
        // the loop walks a detached list.
        for (const Parked& task : std::exchange(parked, {}))
            task.coroutine.destroy();
    }

    /// Resumes or drops the task if its time has come. False when it goes on waiting.
    static bool Release(const Parked& task)
    {
        // Stays true when the condition throws, so the exception is logged once and the task ends
        // instead of failing on every pass.
        bool drop = true;
        bool resume = false;
        if (!task.IsOrphaned())
        {
            Log::Guard([&] {
                resume = task.awaits ? task.awaits->status == Status::Done : task.isReady();
                drop = false;
            });
        }
        if (drop)
            task.coroutine.destroy();
        else if (resume)
            task.coroutine.resume();
        return drop || resume;
    }

    /// One pass in the order of parking. True when it released any task.
    bool Sweep(bool onlyAwaitersOfTasks)
    {
        // Tasks parked during the pass land beyond this count and are left for a later one.
        const std::size_t count = parked.size();
        bool released = false;
        for (std::size_t i = 0; i < count; ++i)
        {
            if (onlyAwaitersOfTasks && !parked[i].awaits)
                continue;
            // A resumed task parks again, which may move the list.
            Parked task = std::exchange(parked[i], {});
            if (Release(task))
                released = true;
            else
                parked[i] = std::move(task);
        }
        std::erase_if(parked, [](const Parked& task) { return !task.coroutine; });
        return released;
    }

    /// True when it released any task. A chain of tasks that await one another unwinds within the one call.
    bool ReleaseAllDue()
    {
        if (!Sweep(false))
            return false;
        // An awaiter that stands ahead of its task in the list has had its turn when that task
        // ends, so awaiters are swept until nothing moves. Other waits get one try per call, so a
        // task that loops over them cannot hold up the frame.
        while (Sweep(true))
            continue;
        return true;
    }

    std::vector<Parked> parked;
    std::int64_t framesEnded = 0;
};

Scheduler& TheScheduler()
{
    return Process::Get<Scheduler>();
}

} // namespace

void detail::Park(std::coroutine_handle<> coroutine, const TaskState& state, std::function<bool()> isReady,
                  std::shared_ptr<const TaskState> awaits)
{
    TheScheduler().parked.push_back({coroutine, &state, std::move(isReady), std::move(awaits)});
}

void detail::LogTaskException()
{
    // The bare throw raises the exception being handled again, so this must be called from within
    // a handler.
    Log::Guard([] { throw; });
}

Wait Wait::Seconds(float seconds)
{
    return Wait([due = Time::time() + seconds, frame = Time::frameCount()] {
        return Time::frameCount() > frame && Time::time() >= due;
    });
}

Wait Wait::RealSeconds(float seconds)
{
    return Wait([due = Time::realTime() + seconds, frame = Time::frameCount()] {
        return Time::frameCount() > frame && Time::realTime() >= due;
    });
}

Wait Wait::Frames(int count)
{
    // A count of 0 or less is already due, so the task goes on without suspending.
    return Wait([due = Time::frameCount() + count] { return Time::frameCount() >= due; });
}

Wait Wait::EndOfFrame()
{
    return Wait([ended = TheScheduler().framesEnded] { return TheScheduler().framesEnded > ended; });
}

void Tasks::Resume()
{
    TheScheduler().ReleaseAllDue();
}

bool Tasks::ResumeAtEndOfFrame()
{
    // Counted before the pass, so that waits for this frame's end are due in it: one begun at 7
    // resumes at 8. Another begun during the pass stores 8 and waits for the next frame.
    ++TheScheduler().framesEnded;
    return TheScheduler().ReleaseAllDue();
}

void Tasks::DropAll()
{
    TheScheduler().DropAll();
}

} // namespace ox
