/*
 * Plays a small machine of three states on a real node and checks the events it calls, the state
 * it ends in and the pose it leaves. SetUp registers Listener and defines the machine before it
 * builds the node that names both. The tests then set triggers and advance time by hand, and
 * Listener joins the words it receives in the order of the calls.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Components.h"
#include "support/EngineFixture.h"

namespace ox
{
namespace
{

class Listener : public Component
{
public:
    std::string heard;

    void Hear(const std::string& word) { heard += word + " "; }
    void Bind(Binder& bind) override { bind.Handler("Hear", &Listener::Hear); }
};

class AnimatorTest : public EngineFixture
{
public:
    void SetUp() override
    {
        Components::Register<Listener>("Listener");
        // The later event is written first on purpose of the check: the tests expect "hit" before
        // "end", so time decides, not the order in the file.
        Define(R"xml(<Machine name="Test" parameters="Pace=1">
            <State name="Idle" trigger="IDLE" from="Run" length="1" loop="true"/>
            <State name="Run" trigger="RUN" length="1" loop="true"/>
            <State name="Attack" trigger="ATTACK" length="0.2" speed="Pace" next="Idle">
              <Track target="Arm" ease="linear" x="0:0 0.2:20"/>
              <Event time="0.2" call="Hear(end)"/><Event time="0.1" call="Hear(hit)"/>
            </State></Machine>)xml");
        Node& node = Build(R"(<Node><Listener/><Animator machine="Test"/><Node name="Arm" at="5 0"/></Node>)");
        animator = node.Get<Animator>();
        listener = node.Get<Listener>();
    }

    Ref<Animator> animator;
    Ref<Listener> listener;
};

TEST_F(AnimatorTest, ALongFrameLosesNoEventAndLeavingAStateRestoresThePose)
{
    animator->SetTrigger("ATTACK");
    animator->SetTrigger("UNKNOWN");
    StepBy(0.05f);
    // The track adds to the resting place: a quarter of the clip gives 5 of 20, on top of the
    // arm's own 5.
    EXPECT_FLOAT_EQ(Find("Arm").anchoredPosition.x, 10);
    StepBy(0.3f);
    EXPECT_EQ(listener->heard, "hit end ");
    EXPECT_EQ(animator->stateName(), "Idle");
    EXPECT_EQ(Find("Arm").anchoredPosition.x, 5);
}

TEST_F(AnimatorTest, AStaleIdleDoesNotCutTheNextAttack)
{
    for (const char* trigger : {"ATTACK", "IDLE", "ATTACK"})
    {
        animator->SetTrigger(trigger);
        Step();
    }
    RunFor(0.5f);
    EXPECT_EQ(listener->heard, "hit end ");
}

TEST_F(AnimatorTest, SpeedsScaleOrFreezeTheClipAndActivationRestartsIt)
{
    animator->SetFloat("Pace", 2);
    animator->SetTrigger("ATTACK");
    // At a pace of 2 this plays 0.12 of the clip, past "hit" at 0.1 but short of "end" at 0.2.
    StepBy(0.06f);
    animator->speed = 0;
    RunFor(1);
    EXPECT_EQ(listener->heard, "hit ");

    animator->speed = 1;
    // Had the attack gone on after this, "end" would be heard too.
    animator->SetActive(false);
    animator->SetActive(true);
    RunFor(1);
    EXPECT_EQ(listener->heard, "hit ");
}

} // namespace
} // namespace ox
