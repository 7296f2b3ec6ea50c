/*
 * Checks small components that are attached to nodes: self-destruction, animation callbacks, press
 * scaling, text setters, test-only objects, asset lookup and the sound pool. Each test builds a
 * node tree from markup, triggers one component, lets time pass where needed with Step or RunFor,
 * and looks at the nodes afterwards. Times in the tests add up, so a later check depends on the
 * earlier runs.
 */
#include "engine/audio/Audio.h"
#include "engine/platform/BuildSettings.h"
#include "engine/ui/Button.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/common/SimpleAudioPool.h"
#include "foundations/ui/AnimationCallback.h"
#include "foundations/ui/DestroySelf.h"
#include "foundations/ui/WidgetFixture.h"
#include "foundations/ui/displays/Setter.h"

namespace ox
{

namespace
{

using BehavioursTest = WidgetFixture;

TEST_F(BehavioursTest, ParticlesOutliveTheirEffectByTheirLifetimeButAtLeastASecond)
{
    // Sparks live 0.4 seconds at most and Smoke 3. Both sit inside a parent that goes away with
    // the effect, so they last only if they are moved out first.
    const Ref<Node> holder = &Build(R"(<Node><Node name="Effect"><DestroySelf withParent="true" hasParticle="true"/>
                                         <Particles name="Sparks" sprite="Ui/Sparkle" lifetime="0.2 0.4"/>
                                         <Particles name="Smoke" sprite="Ui/Glow" lifetime="1 3"/></Node></Node>)");
    // References are taken before the effect ends; each turns false once its node is destroyed.
    const Ref<Node> sparks = &Find("Sparks");
    const Ref<Node> smoke = &Find("Smoke");
    Find<DestroySelf>("Effect").Bye();

    // At 0.9 seconds the holder is gone, but Sparks are kept for the minimum of one second despite
    // their 0.4.
    RunFor(0.9f);
    EXPECT_TRUE(!holder && sparks);
    // Now at 2.9 seconds: Sparks are gone, Smoke still has 0.1 left and is gone at 3.1.
    RunFor(2);
    EXPECT_TRUE(!sparks && smoke);
    RunFor(0.2f);
    EXPECT_FALSE(smoke);
}

TEST_F(BehavioursTest, AClipCallsBackDetachesAndHides)
{
    // The three events fall within the 0.5 seconds run below, and the order matters: the node is
    // detached before it is hidden.
    Define(R"(<Machine name="Test/Vanish"><State name="Only" length="1">
                <Event time="0.1" call="InvokeCallback"/><Event time="0.2" call="Detach"/><Event time="0.3" call="Hide"/>
              </State></Machine>)");
    Build(R"(<Node at="30 0"><Node name="Puff"><Animator machine="Test/Vanish"/>
               <AnimationCallback/><DetachFromParent/><HideSelf/></Node></Node>)");
    int calls = 0;
    Find<AnimationCallback>("Puff").SetCallback(CountInto(calls));
    RunFor(0.5f);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Find("Puff").parent(), nullptr);
    // Puff stood at 0 inside a parent at 30, so it keeps its place on screen when it is detached.
    EXPECT_EQ(Find("Puff").position().x, 30);
    EXPECT_FALSE(Find("Puff").IsActive());
}

TEST_F(BehavioursTest, APressShrinksAUsableButtonUntilThePointerSlidesOff)
{
    // A scale other than 1 shows that the button returns to its own scale, 2, and not to a fixed
    // one.
    BuildOnCanvas(R"(<Button name="Buy" size="100 100" scale="2"><PressToScale/></Button>)");
    player.Press("Buy");
    EXPECT_EQ(Find("Buy").localScale, Vec2(1.9f));
    // The pointer is still down here; leaving the button is enough to restore the scale.
    player.MoveTo(Vec2(10, 10));
    EXPECT_EQ(Find("Buy").localScale, Vec2(2));
    player.Release();

    Find<Button>("Buy").interactable = false;
    player.Press(Vec2(360, 640));
    EXPECT_EQ(Find("Buy").localScale, Vec2(2));
}

TEST_F(BehavioursTest, ASetterIgnoresNumbersItDoesNotHave)
{
    // The setter has one text, its own node, and no images, so 0 is valid for SetText but already
    // out of range for SetImage.
    auto& setter = *Build(R"(<Text><Setter texts="#"/></Text>)").Get<Setter>();
    EXPECT_EQ(setter.SetText(0, "Kept"), setter.texts[0]);
    EXPECT_EQ(setter.SetText(1, "Past"), nullptr);
    EXPECT_EQ(setter.SetText(-1, "Before"), nullptr);
    EXPECT_EQ(setter.SetImage(0, {}), nullptr);
    // Confirms that the refused calls did not write to the text they do have.
    EXPECT_EQ(setter.texts[0]->text, "Kept");
}

TEST_F(BehavioursTest, TestObjectsShowInDevelopmentModeOnly)
{
    EXPECT_FALSE(Build("<Node><TestObject/></Node>").IsActive());
    EXPECT_TRUE(Build(R"(<Node><TestObject test="false"/></Node>)").IsActive());
    // Nodes are built anew after the switch, so each check sees the component start under the
    // current setting.
    BuildSettings::Set("developmentMode", true);
    EXPECT_TRUE(Build("<Node><TestObject/></Node>").IsActive());
    EXPECT_FALSE(Build(R"(<Node><TestObject mobile="false"/></Node>)").IsActive());
}

TEST_F(BehavioursTest, AssetsAreFoundByExactNameInTheFolderOfTheirKind)
{
    // Stored under Characters, the template is found as a character but not as a prefab. Upper and
    // lower case matter too, as the two sprite lookups show.
    Define(R"(<Template name="Characters/Probe"><Node/></Template>)");
    EXPECT_TRUE(SimpleAssetDB::GetCharacter("Probe"));
    EXPECT_FALSE(SimpleAssetDB::GetPrefab("Probe"));
    EXPECT_TRUE(SimpleAssetDB::GetSprite("Gold_Icon"));
    EXPECT_FALSE(SimpleAssetDB::GetSprite("gold_icon"));
}

TEST_F(BehavioursTest, ASoundPlayerReturnsToThePoolWhenItsSoundEndsUnlessItLoops)
{
    Build(R"(<Node><SimpleAudioPool sourcePrefab="#Source"/>
                   <Node name="Source" active="false"><SimpleAudioSource/></Node></Node>)");
    SimpleAudioPool& pool = *SimpleAudioPool::Instance;
    // Both sources are rented before either plays, so they are two different ones.
    SimpleAudioSource& looping = pool.Rent();
    SimpleAudioSource& once = pool.Rent();
    for (SimpleAudioSource* source : {&looping, &once})
    {
        source->Set(SimpleAssetDB::GetAudioClip("se_click"));
        source->Play(source == &looping);
    }

    // One step in, the sound is still going; a second later it has ended, and its source has gone
    // back by itself.
    Step();
    EXPECT_TRUE(once.IsActive());
    RunFor(1);
    EXPECT_TRUE(looping.IsActive());
    // A looping source goes back only when stopped, hence after the other one. Sources are handed
    // out in the order they returned: first once, then looping.
    looping.Stop(true);
    EXPECT_EQ(&pool.Rent(), &once);
    EXPECT_EQ(&pool.Rent(), &looping);
}

} // namespace

} // namespace ox
