/*
 * Steps tweens and sequences on one node by chosen amounts of time and reads the outcome from x
 * and from trace, to which callbacks append letters. The order of the letters is the order of the
 * callbacks, and a missing letter is a callback that never ran.
 */
#include "engine/animation/Tweens.h"

#include "support/EngineFixture.h"

namespace ox
{
namespace
{

class TweenTest : public EngineFixture
{
public:
    auto Note(char letter)
    {
        return [this, letter] { trace += letter; };
    }

    Node& node = Node::Create("Mover");
    // A reference into the node, so writing x moves the node and a tween's writes show here.
    float& x = node.anchoredPosition.x;
    std::string trace;
};

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndEasesOutQuad)
{
    Tweens::MoveAnchoredX(node, 200, 0.5f).SetDelay(0.25f).OnComplete(node, Note('c'));
    StepBy(0.125f);
    x = 100;
    StepBy(0.125f);
    StepBy(0.25f);
    // The start is read when the delay ends, so it is 100, not 0. Halfway, the easing gives 1 -
    // 0.5 * 0.5 = 0.75, and 100 + 0.75 * 100 is 175.
    EXPECT_FLOAT_EQ(x, 175);
    StepBy(0.25f);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(trace, "c");
}

TEST_F(TweenTest, TheLaterOfTwoWinsTheFrameAndTheEarlierLivesOn)
{
    Tweens::MoveAnchoredX(node, 100, 1);
    Tweens::MoveAnchoredX(node, -5, 0);
    // Even a tween of zero length writes nothing before the next frame.
    EXPECT_EQ(x, 0);
    Step();
    EXPECT_EQ(x, -5);
    RunFor(1);
    EXPECT_EQ(x, 100);
}

TEST_F(TweenTest, KillSkipsAndCompleteFiresEveryCallbackInOrder)
{
    // Due at 0.5 (a), at 1 when the move ends (b), at 2 after the interval (c), and last the
    // sequence's own completion (d).
    const auto make = [this] {
        return Sequence(node)
            .Append(Tweens::MoveAnchoredX(node, 10, 1).OnComplete(node, Note('b')))
            .InsertCallback(0.5f, Note('a'))
            .AppendInterval(1)
            .AppendCallback(Note('c'))
            .OnComplete(node, Note('d'));
    };
    const Tween killed = make();
    killed.Kill();
    // Completing a killed tween does nothing, and neither does completing one twice, so each
    // letter appears once.
    killed.Complete();
    const Tween completed = make();
    completed.Complete();
    completed.Complete();
    RunFor(3);
    EXPECT_EQ(trace, "abcd");
    EXPECT_EQ(x, 10);
}

TEST_F(TweenTest, AnEndlessSequenceReplaysItsCallbacksAndAYoyoComesBack)
{
    Sequence(node).AppendInterval(0.125f).AppendCallback(Note('t')).SetLoops(Tween::Forever);
    Tweens::MoveAnchoredX(node, 10, 0.25f).SetLoops(2, Tween::Loop::Yoyo);
    StepBy(0.25f);
    EXPECT_EQ(x, 10);
    StepBy(0.3f);
    EXPECT_EQ(x, 0);
    // The two steps make 0.55 seconds, which hold four whole rounds of 0.125.
    EXPECT_EQ(trace, "tttt");
}

TEST_F(TweenTest, KillAllReachesATweenInsideSomebodyElsesSequence)
{
    Sequence(Owner::Process()).Append(Tweens::MoveAnchoredX(node, 10, 0.5f)).AppendCallback(Note('a'));
    Step();
    Tween::KillAll(node);
    const float stoppedAt = x;
    RunFor(1);
    EXPECT_EQ(x, stoppedAt);
    // Only the inner move is killed; the sequence belongs to the process and still reaches its
    // callback.
    EXPECT_EQ(trace, "a");
}

TEST_F(TweenTest, NothingReachesADestroyedTargetOrListener)
{
    Node& gone = Node::Create("Gone");
    Tweens::Scale(gone, 2, 0.5f).OnComplete(node, Note('x'));
    Tweens::Scale(node, 2, 0.5f).OnComplete(gone, Note('y'));
    Sequence(node).Append(Tweens::Scale(gone, 3, 0.5f)).AppendCallback(Note('z'));
    gone.Destroy();
    RunFor(1);
    // The first tween loses its target and the second its listener. The sequence belongs to a
    // living node, so it passes over the dead move and goes on.
    EXPECT_EQ(trace, "z");
}

} // namespace
} // namespace ox
