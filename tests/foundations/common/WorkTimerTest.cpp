/*
 * Runs timers through simulated frames and records what fires as a string of letters, so that one
 * comparison covers both which timers fired and in what order. A timer belongs to a Lifetime and
 * is named by a shared key, a key private to its owner, or a fresh key that Do returns. Do itself
 * fires nothing, not even with a delay of 0; the firing happens in the frames that After steps
 * through.
 */
#include "foundations/common/WorkTimer.h"

#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace ox
{
namespace
{

class WorkTimerTest : public EngineFixture
{
protected:
    WorkTimer::Action Note(char letter)
    {
        return [this, letter] { fired += letter; };
    }

    /// What fires in one frame of that length.
    std::string After(float seconds)
    {
        fired.clear();
        StepBy(seconds);
        return fired;
    }

    /// Exact in binary, so that sums of it are too.
    static constexpr float Tick = 1.0f / 32;

    Lifetime owner;
    std::string fired;
};

TEST_F(WorkTimerTest, FiresTheMostOverdueFirstAndEqualsInTheOrderMade)
{
    WorkTimer::Do("z", owner, Tick, Note('b'));
    WorkTimer::Do("a", owner, Tick, Note('c'));
    WorkTimer::Do(owner, 0, Note('a'));
    WorkTimer::Do(owner, 3 * Tick, Note('d'));

    EXPECT_EQ(fired, "");
    // After two ticks a is overdue by 2, b and c by 1 each. The tie goes to b, which was made
    // first, although its key z sorts after a.
    EXPECT_EQ(After(2 * Tick), "abc");
    EXPECT_EQ(After(Tick), "d");
    EXPECT_EQ(After(Tick), "");
}

TEST_F(WorkTimerTest, ALoopFiresOnceAFrameKeepsItsPhaseAndCountsAllItsFirings)
{
    WorkTimer::Do("A", owner, Tick, Note('a'), {.loop = true, .loopCount = 3});
    WorkTimer::Do(owner, Tick, Note('b'), {.loop = true, .loopCount = 0});

    // Both loops fire once although 2.5 ticks have passed, and b, with a count of 0, is then
    // finished. For a, 1.5 ticks are left over: one pays for the firing in the frame of length 0,
    // and the last half needs another half tick for the third and final one.
    EXPECT_EQ(After(2.5f * Tick), "ab");
    EXPECT_EQ(After(0), "a");
    EXPECT_EQ(After(0), "");
    EXPECT_EQ(After(Tick / 2), "a");
    EXPECT_EQ(WorkTimer::GetTime("A"), -1);
}

TEST_F(WorkTimerTest, StandsStillWhileItsConditionFailsOrTimeDoes)
{
    bool open = false;
    WorkTimer::Do("A", owner, 4 * Tick, Note('a'), {.condition = [&] { return open; }});
    // The timer has no time to report until a frame has taken it in.
    EXPECT_EQ(WorkTimer::GetTime("A"), -1);
    Step(20);
    EXPECT_EQ(WorkTimer::GetTime("A"), 4 * Tick);

    open = true;
    WorkTimer::Pause();
    Step(20);
    WorkTimer::Resume();
    Time::SetTimeScale(3);
    // At scale 3 one tick takes three off the four, leaving one. The 20 paused frames took
    // nothing.
    EXPECT_EQ(After(Tick), "");
    EXPECT_EQ(WorkTimer::GetTime("A"), Tick);

    // Six ticks last exactly two frames at scale 3.
    WorkTimer::ChangeTime("A", 6 * Tick);
    EXPECT_EQ(After(Tick), "");
    EXPECT_FALSE(WorkTimer::IsDone("A"));
    EXPECT_EQ(After(Tick), "a");
}

TEST_F(WorkTimerTest, AKeyNamesOneTimer)
{
    WorkTimer::Do("A", owner, 0, Note('x'));
    WorkTimer::Do("A", owner, 2 * Tick, Note('y'));
    // Without refresh the existing timer stays, so y keeps its two ticks and z is dropped.
    WorkTimer::Do("A", owner, 0, Note('z'), {.refresh = false});
    EXPECT_EQ(After(Tick), "");

    ExpectError("[WorkTimer] Already contains UpdateItem: A");
    WorkTimer::Do("A", owner, 0, Note('z'), {.refresh = false});
    // Replaces y, which had one tick left and would otherwise fire in the next frame.
    WorkTimer::Do("A", owner, 2 * Tick, Note('a'));
    EXPECT_EQ(After(Tick), "");
    EXPECT_EQ(After(Tick), "a");
}

TEST_F(WorkTimerTest, PrivateAndFreshKeysNeverClash)
{
    const Lifetime other;
    WorkTimer::Do(owner, "Tick", 0, Note('a'), {.loop = true});
    WorkTimer::Do(other, "Tick", 0, Note('b'), {.loop = true});
    // Stopping one fresh key must not touch the timers that get theirs afterwards.
    WorkTimer::Stop(WorkTimer::Do(owner, 0, Note('x')));
    WorkTimer::Do(owner, 0, Note('c'));
    WorkTimer::Do(owner, 0, Note('d'));
    EXPECT_EQ(After(Tick), "abcd");

    WorkTimer::Stop(owner, "Tick");
    EXPECT_EQ(After(Tick), "b");
}

TEST_F(WorkTimerTest, CallbacksMayChangeTheScheduleOrThrow)
{
    WorkTimer::Do("A", owner, 0, [&] {
        WorkTimer::Stop("B");
        WorkTimer::Do("A", owner, 0, Note('a'));
        WorkTimer::ClearAll();
        throw std::runtime_error("broken callback");
    });
    WorkTimer::Do("B", owner, 0, Note('b'), {.loop = true});
    WorkTimer::Do("C", owner, 2 * Tick, Note('c'));
    ExpectError("broken callback");

    // B is due in the same frame and still fires after being stopped, but does not loop again. The
    // new A outlives the ClearAll that follows it inside the callback, while C, due in the second
    // frame, is gone.
    EXPECT_EQ(After(Tick), "b");
    EXPECT_EQ(After(Tick), "a");
    EXPECT_EQ(After(Tick), "");
}

TEST_F(WorkTimerTest, NothingRunsOnceItsOwnerIsGone)
{
    Lifetime unit;
    // Renewing ends the timers of unit at once, even the one due later in this same frame.
    WorkTimer::Do(owner, 0, [&] { unit.Renew(); });
    WorkTimer::Do(unit, 0, Note('x'));
    WorkTimer::Do("A", unit, 1, Note('x'), {.loop = true});
    EXPECT_EQ(After(Tick), "");
    EXPECT_EQ(WorkTimer::GetTime("A"), -1);

    // The condition would leave a question mark in fired, so the empty result shows that it is not
    // even asked.
    WorkTimer::Do(unit, 0, Note('x'), {.condition = [&] { return fired += '?', true; }});
    unit.Renew();
    EXPECT_EQ(After(Tick), "");

    WorkTimer::Do(owner, 0, Note('x'));
    // Drops the pending x although its owner is still alive.
    Restart();
    WorkTimer::Do(owner, 0, Note('a'));
    EXPECT_EQ(After(Tick), "a");
}

TEST_F(WorkTimerTest, AConditionThatThrowsHoldsBackOnlyItsOwnTimer)
{
    ExpectError("boom");
    WorkTimer::Do(owner, 0, Note('x'), {.condition = []() -> bool { throw std::runtime_error("boom"); }});
    WorkTimer::Do(owner, 0, Note('a'));
    EXPECT_EQ(After(Tick), "a");
}

TEST_F(WorkTimerTest, AStoppedLoopingTaskFinishesItsWait)
{
    WorkTimer::LoopCoroutine(owner, Tick, Note('a'), "Loop");
    WorkTimer::DoCoroutine(owner, 3 * Tick, Note('b'));
    EXPECT_EQ(After(Tick), "a");

    // The wait already under way runs out and fires once more; only the round after it is
    // cancelled.
    WorkTimer::StopLoopCoroutine("Loop");
    EXPECT_EQ(After(Tick), "a");
    EXPECT_EQ(After(Tick), "b");
}

} // namespace
} // namespace ox
