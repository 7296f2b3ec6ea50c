#include "engine/graphics/render/Job.h"

#include "engine/core/Process.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace ox
{
namespace
{

/// Of each kind. A frame seldom has work for more.
constexpr unsigned MaxWorkers = 4;

enum class Progress
{
    Waiting,
    Running,
    Done,
};

} // namespace

struct Job::State
{
    /// True for the first to ask.
    bool Claim()
    {
        Progress expected = Progress::Waiting;
        return progress.compare_exchange_strong(expected, Progress::Running);
    }

    void Run()
    {
        if (!Claim())
            return;
        std::exchange(work, {})();
        progress = Progress::Done;
        progress.notify_all();
    }

    std::function<void()> work;
    std::atomic<Progress> progress = Progress::Waiting;
};

class Job::Workers
{
public:
    Workers()
    {
        // Each kind leaves one core to the main thread. Those that draw the frame work only while it waits for them,
        // and then share the cores with those that rasterise.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, MaxWorkers + 1) - 1;
        for (unsigned i = 0; i < count; ++i)
            _threads.emplace_back([this](const std::stop_token& stop) {
                while (const std::shared_ptr<State> job = Take(stop))
                    job->Run();
            });
    }

    void Add(std::shared_ptr<State> job, bool urgent)
    {
        const std::scoped_lock lock(_mutex);
        (urgent ? _urgent : _queue).push_back(std::move(job));
        _added.notify_one();
    }

    void Hold(int change)
    {
        const std::scoped_lock lock(_mutex);
        _holds += change;
        _added.notify_all();
    }

private:
    /// Null once the thread is to end.
    std::shared_ptr<State> Take(const std::stop_token& stop)
    {
        std::unique_lock lock(_mutex);
        _added.wait(lock, stop, [this] { return !(_urgent.empty() && _queue.empty()) && _holds == 0; });
        if (stop.stop_requested())
            return nullptr;
        std::deque<std::shared_ptr<State>>& from = _urgent.empty() ? _queue : _urgent;
        std::shared_ptr<State> job = std::move(from.front());
        from.pop_front();
        return job;
    }

    std::mutex _mutex;
    std::condition_variable_any _added;
    /// Taken first.
    std::deque<std::shared_ptr<State>> _urgent;
    std::deque<std::shared_ptr<State>> _queue;
    int _holds = 0;
    /// Last, so that they end before what they use.
    std::vector<std::jthread> _threads;
};

/// They rasterise pictures and texts, each of which they do whole.
class Job::PictureWorkers : public Workers
{
};

/// They draw bands of the frame, and only those, so that each begins at once.
class Job::FrameWorkers : public Workers
{
};

Job::Job(std::function<void()> work) : _state(std::make_shared<State>())
{
    _state->work = std::move(work);
}

Job::~Job()
{
    if (!_state->Claim())
        Wait();
}

void Job::Queue(bool urgent)
{
    if (!std::exchange(_isQueued, true))
        Process::Get<PictureWorkers>().Add(_state, urgent);
}

void Job::QueueForFrame()
{
    if (!std::exchange(_isQueued, true))
        Process::Get<FrameWorkers>().Add(_state, false);
}

void Job::RunHere()
{
    _state->Run();
}

void Job::Wait() const
{
    _state->progress.wait(Progress::Running);
}

bool Job::IsRunning() const
{
    return _state->progress == Progress::Running;
}

bool Job::IsDone() const
{
    return _state->progress == Progress::Done;
}

Job::HeldWorkers::HeldWorkers()
{
    Process::Get<PictureWorkers>().Hold(1);
}

Job::HeldWorkers::~HeldWorkers()
{
    Process::Get<PictureWorkers>().Hold(-1);
}

} // namespace ox
