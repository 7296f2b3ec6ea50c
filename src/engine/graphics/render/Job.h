#pragma once

#include <functional>
#include <memory>

namespace ox
{

/// Work that is done once, by a worker thread or by whoever needs it first. It must not throw.
class Job
{
public:
    explicit Job(std::function<void()> work);
    /// Drops work that has not begun, and waits for work that has.
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    /// Offers it to the workers, unless it has been offered before. Urgent work goes ahead of what waits.
    void Queue(bool urgent = false);
    /// Offers a piece of the frame being drawn to threads that do nothing else, so that it never waits for a worker
    /// to finish a picture, which may take longer than a frame.
    void QueueForFrame();
    /// Does it on this thread, unless another has begun.
    void RunHere();
    void Wait() const;

    bool IsRunning() const;
    bool IsDone() const;

    /// While one lives, the workers begin no work, so that a test can see a frame that does not wait for its jobs.
    /// The threads that draw the frame go on.
    class [[nodiscard]] HeldWorkers
    {
    public:
        HeldWorkers();
        ~HeldWorkers();
        HeldWorkers(const HeldWorkers&) = delete;
        HeldWorkers& operator=(const HeldWorkers&) = delete;
    };

private:
    struct State;
    class Workers;
    class PictureWorkers;
    class FrameWorkers;

    std::shared_ptr<State> _state;
    bool _isQueued = false;
};

} // namespace ox
