#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ox
{
namespace detail
{

struct TaskState
{
    enum class Status
    {
        Running,
        Done,
        Dropped,
    };

    Owner owner;
    Status status = Status::Running;
};

template <class T>
struct TaskResult : TaskState
{
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState
{
};

/// Sets a coroutine aside until `isReady`, or until the task it `awaits` is done.
void Park(std::coroutine_handle<> coroutine, const TaskState& state, std::function<bool()> isReady,
          std::shared_ptr<const TaskState> awaits);
void LogTaskException();

template <class T>
struct PromiseBase
{
    explicit PromiseBase(Owner owner) : state(std::make_shared<TaskResult<T>>(TaskResult<T>{{owner}})) {}
    ~PromiseBase()
    {
        if (state->status == TaskState::Status::Running)
            state->status = TaskState::Status::Dropped;
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { LogTaskException(); }

    std::shared_ptr<TaskResult<T>> state;
};

template <class T>
struct Promise : PromiseBase<T>
{
    using PromiseBase<T>::PromiseBase;
    void return_value(T value)
    {
        this->state->value = std::move(value);
        this->state->status = TaskState::Status::Done;
    }
};

template <>
struct Promise<void> : PromiseBase<void>
{
    using PromiseBase::PromiseBase;
    void return_void() { state->status = TaskState::Status::Done; }
};

} // namespace detail

/// A coroutine. It runs at once up to its first wait and resumes on the main loop.
///
/// Its owner is the `Object` it is a method of, or else its first parameter, an `Owner`. When the owner is gone the
/// task is dropped at its next wait, and so is every task that awaits it; the same follows an exception, which is
/// logged. Letting go of the handle does not stop the task. Its other parameters are taken by value.
template <class T = void>
class Task
{
public:
    struct promise_type : detail::Promise<T>
    {
        template <class... Args>
        explicit promise_type(Owner owner, const Args&...) : detail::Promise<T>(owner)
        {
        }
        Task get_return_object() { return Task(this->state); }
    };

    Task() = default;

    bool IsRunning() const { return Is(detail::TaskState::Status::Running) && _state->owner.IsAlive(); }
    bool IsDone() const { return Is(detail::TaskState::Status::Done); }
    /// Drops the task at the wait it stands in. Harmless on an empty or finished handle.
    void Stop()
    {
        if (_state)
            _state->owner = Owner::Nobody();
    }
    /// What a task that is done returned. Throws for any other.
    T result() const
    {
        if constexpr (!std::is_void_v<T>)
            return (_state ? _state->value : std::nullopt).value();
    }

    bool await_ready() const { return !_state || IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        detail::Park(waiter, *waiter.promise().state, nullptr, _state);
    }
    T await_resume() const { return result(); }

private:
    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : _state(std::move(state)) {}
    bool Is(detail::TaskState::Status status) const { return _state && _state->status == status; }

    std::shared_ptr<detail::TaskResult<T>> _state;
};

/// What a task can `co_await` besides another task.
class [[nodiscard]] Wait
{
public:
    /// Game time; never ends in the frame it began.
    static Wait Seconds(float seconds);
    static Wait RealSeconds(float seconds);
    static Wait Frames(int count);
    static Wait NextFrame() { return Frames(1); }
    /// After this frame's layout, before destruction and drawing.
    static Wait EndOfFrame();
    /// Does not wait at all when the condition already holds.
    static Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

    bool await_ready() const { return _isReady(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter)
    {
        detail::Park(waiter, *waiter.promise().state, std::move(_isReady), nullptr);
    }
    void await_resume() const {}

private:
    explicit Wait(std::function<bool()> isReady) : _isReady(std::move(isReady)) {}

    std::function<bool()> _isReady;
};

/// The frame loop's side of tasks.
namespace Tasks
{
void Resume();
/// True when any task went on or was dropped.
bool ResumeAtEndOfFrame();
void DropAll();
} // namespace Tasks

} // namespace ox

template <class T, class First, class... Args>
struct std::coroutine_traits<ox::Task<T>, First, Args...>
{
    static_assert(std::is_convertible_v<First, ox::Owner>,
                  "A task is a method of an Object or takes its Owner first; a lambda's captures would not outlive it");
    static_assert(!((std::is_reference_v<Args> || std::is_same_v<Args, std::string_view>) || ...),
                  "A task outlives its caller's arguments: take them by value");
    using promise_type = typename ox::Task<T>::promise_type;
};
