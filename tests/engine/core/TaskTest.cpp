/*
 * Runs coroutine tasks frame by frame and records in a trace how far each one came. Ask awaits
 * Answer, and each has its own owner, so the tests can end either side and see what becomes of the
 * other.
 */
#include "engine/core/Task.h"

#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace ox
{
namespace
{

using TaskTest = EngineFixture;
using Trace = std::vector<std::string>;

// The body never uses its Owner; it only binds the task to a lifetime. The trace must outlive the
// task, which holds a bare pointer.
Task<int> Answer(Owner, Trace* trace, float seconds)
{
    trace->push_back("asked");
    co_await Wait::Seconds(seconds);
    trace->push_back("answered");
    co_return 42;
}

Task<> Ask(Owner, Owner answerer, Trace* trace)
{
    const int answer = co_await Answer(answerer, trace, 0.1f);
    trace->push_back("got " + std::to_string(answer));
}

TEST_F(TaskTest, RunsAtOnceAndAChainUnwindsInOneFrame)
{
    Trace trace;
    const Task<> task = Ask(Owner::Process(), Owner::Process(), &trace);
    // The body has already run up to its first wait, without a frame.
    EXPECT_EQ(trace, Trace{"asked"});
    StepBy(0.2f);
    EXPECT_EQ(trace, (Trace{"asked", "answered", "got 42"}));
    EXPECT_TRUE(task.IsDone());
}

TEST_F(TaskTest, WorkOfTheProcessFinishesButNeverReachesADestroyedWaiter)
{
    Trace trace;
    Node& window = Node::Create("Window");
    Ask(window, Owner::Process(), &trace);
    window.Destroy();
    RunFor(1);
    // Answer belongs to the process and finishes, but its waiter went with the window.
    EXPECT_EQ(trace, (Trace{"asked", "answered"}));
}

TEST_F(TaskTest, AWaiterIsDroppedWithTheTaskItAwaits)
{
    Trace trace;
    Lifetime page;
    const Task<> task = Ask(Owner::Process(), page, &trace);
    // Ends Answer while it waits. Ask has a living owner but could never get its result, so it is
    // dropped too.
    page.Renew();
    RunFor(1);
    EXPECT_EQ(trace, Trace{"asked"});
    EXPECT_FALSE(task.IsRunning());
}

Task<> Pass(Owner, Wait wait)
{
    co_await wait;
}

TEST_F(TaskTest, OnlyGameTimeFollowsTheTimeScale)
{
    Time::SetTimeScale(0);
    const Task<> game = Pass(Owner::Process(), Wait::Seconds(0.1f));
    const Task<> real = Pass(Owner::Process(), Wait::RealSeconds(0.1f));
    RunFor(0.5f);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_TRUE(real.IsDone());
}

Task<> Throw(Owner)
{
    // Waits first, so that the exception is thrown inside a frame and not in the caller.
    co_await Wait::NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(TaskTest, AnExceptionIsLoggedAndOtherTasksGoOn)
{
    ExpectError("boom");
    Throw(Owner::Process());
    const Task<> other = Pass(Owner::Process(), Wait::NextFrame());
    Step();
    EXPECT_TRUE(other.IsDone());
}

} // namespace
} // namespace ox
