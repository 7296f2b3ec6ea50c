/*
 * Tests scene loading, node lifetimes, the XML loader and the geometry of nodes and colliders.
 * Small components are registered under XML names, and markup given to Build or Define turns into
 * live nodes that the tests then inspect. Probe writes its lifecycle calls into one shared trace,
 * which makes their order across nodes checkable. Loads and destruction take effect in Step, so
 * the tests look at handles both before and after it.
 */
#include "engine/scene/Scene.h"

#include "engine/core/ContentError.h"
#include "engine/platform/Content.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Components.h"
#include "engine/scene/Library.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all probes and cleared before each test. Tests clear it again once their setup has
// run, so that it holds just the calls under test.
std::vector<std::string> trace;

// Offers the loader one of each kind of binding (reference, number, event and handler) and records
// its lifecycle as "Node.event".
class Probe : public Component
{
public:
    Ref<Node> other;
    int amount = 0;
    Signal<int> onPoke;

    void Bind(Binder& bind) override
    {
        // Optional lets a plain <Probe/> load without a node to refer to. Needy binds its
        // reference through Field and is refused when the attribute is missing.
        bind.Optional("other", other);
        bind.Field("amount", amount);
        bind.Event("onPoke", onPoke);
        bind.Handler("Add", &Probe::Add);
    }

private:
    void Add(int more) { amount += more; }
    // Reads the name from the node, so the node must still be reachable during OnDestroy.
    void Note(const std::string& event) { trace.push_back(node().name + "." + event); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Behaves as Probe does, but under a type of its own, so markup can name it as a scene controller
// or as the target of a handler without meaning a Probe nearby.
class Chief : public Probe
{
};

// Its reference is required and must lead to a Probe, which gives the loader two different reasons
// to refuse it.
class Needy : public Component
{
    Ref<Probe> _probe;
    void Bind(Binder& bind) override { bind.Field("probe", _probe); }
};

/// Does what it should not while it goes.
class Clinger : public Probe
{
    // Both overrides skip Note, so a Clinger leaves no disable or destroy in the trace. An enable
    // would still be recorded, which is how a comeback would show.
    void OnDisable() override { Node::Create("Litter"); }
    void OnDestroy() override { SetActive(true); }
};

class SceneTest : public EngineFixture
{
    void SetUp() override
    {
        trace.clear();
        Components::Register<Probe>("Probe");
        Components::Register<Chief>("Chief");
        Components::Register<Needy>("Needy");
    }
    // The content folders are locals of the test bodies and are gone by now, so the root must not
    // go on naming them.
    void TearDown() override { Content::SetRoot(""); }
};

TEST_F(SceneTest, ALoadTearsDownFirstThenCreatesWithTheControllerLast)
{
    const TempDir content;
    content.Write("Scenes/Next.xml", R"(<Scene controller="Chief">
        <Node name="Boss"><Chief/>
          <Node name="Window" hidden="true"><Probe/></Node>
          <Node name="Row" active="false"><Probe/></Node>
          <Node name="Bar"><Probe/></Node>
        </Node></Scene>)");
    const Ref<Node> old = &Build(R"(<Node name="Old"><Probe/></Node>)");
    const Ref<Node> kept = &Node::Create("Kept");
    Scene::KeepAcrossLoads(*kept);
    // Lets the old probe start now, so that its start does not turn up in the trace of the load.
    Step();
    trace.clear();

    Content::SetRoot(content.path());
    Scene::Load("Next");
    // Load merely asks for the change. The old scene lives on until the next step.
    EXPECT_TRUE(old);
    Step();
    // The hidden Window awakes but is not enabled, while the inactive Row does not even awake.
    // Boss, as controller, awakes after the others so that it finds them ready, yet enable and
    // start run from parent to child.
    EXPECT_THAT(trace, ElementsAre("Old.disable", "Old.destroy", "Window.awake", "Bar.awake", "Boss.awake",
                                   "Boss.enable", "Bar.enable", "Boss.start", "Bar.start"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, WhatIsBeingTornDownCanNeitherComeBackNorLeaveAnythingBehind)
{
    const TempDir content;
    content.Write("Scenes/Empty.xml", "<Scene/>");
    // Clinger is not registered, so it is added in code and not through markup.
    Build(R"(<Node name="Old"><Collider size="20 20"/></Node>)").Add<Clinger>();
    trace.clear();

    Content::SetRoot(content.path());
    Scene::Load("Empty");
    Step();
    // The start was still due from the build. No enable follows it, so SetActive(true) during
    // OnDestroy had no effect.
    EXPECT_THAT(trace, ElementsAre("Old.start"));
    // Zero children means that Litter, created in the middle of the teardown, went along with the
    // old scene.
    EXPECT_EQ(Scene::root().childCount(), 0);
    EXPECT_THAT(Collider::At({0, 0}), ElementsAre());
}

TEST_F(SceneTest, HandlesOutliveNeitherTheObjectNorTheLifeTheyAimAt)
{
    Node& node = Node::Create("Unit");
    // A plain handle follows the object until it is destroyed. One made by ToThisLife, like a
    // callback bound to the node, also ends when the same object begins a new life.
    const Ref<Node> plain = &node;
    const Ref<Node> aimed = Ref<Node>::ToThisLife(&node);
    const Callback<> scheduled{node, [] { FAIL(); }};

    node.BeginNewLife();
    scheduled();
    EXPECT_TRUE(plain);
    EXPECT_FALSE(aimed);

    node.Destroy();
    Step();
    // A new node may reuse the memory of the old one. The old handle must not come alive again and
    // point at it.
    Node::Create("Takes the freed slot");
    EXPECT_FALSE(plain);
    EXPECT_THROW(plain->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, TemplatesTakeParametersStylesOverridesAndChildren)
{
    Define(R"(<Style name="Wide" size="300 50"><Probe amount="1"/></Style>
        <Template name="Box" amount="5" extra="">
          <Node name="Frame" size="10 10">
            <Node name="Inner" at="1 1"><Probe amount="$amount" other="#Frame"/><Slot/><Node name="Last"/></Node>
            <Node name="Extra" if="$extra"/>
          </Node>
        </Template>)");
    // Amount 7 replaces the template's default of 5 and reaches Inner through $amount. The Probe
    // given here is a different matter: it sets amount 2 on the root's own probe.
    Node& box = Build(R"(<Use template="Box" name="Mine" style="Wide" amount="7">
        <Probe amount="2"/><Set node="Inner" at="8 9"/><Node name="Given"/></Use>)");

    // The style's size wins over the 10 by 10 written in the template.
    EXPECT_EQ(box.sizeDelta, Vec2(300, 50));
    // The style and the use both name a Probe, and they merge into one component instead of adding
    // two.
    EXPECT_EQ(box.components().size(), 1u);
    EXPECT_EQ(box.Get<Probe>()->amount, 2);
    EXPECT_EQ(Find<Probe>("Inner").amount, 7);
    // The reference #Frame still finds the root, although the use has renamed it to Mine.
    EXPECT_EQ(Find<Probe>("Inner").other, &box);
    EXPECT_EQ(Find("Inner").anchoredPosition, Vec2(8, 9));
    // Slot marks where given children go, so Given stands before Last and is not appended after
    // it.
    EXPECT_EQ(Find("Inner").children().front()->name, "Given");
    EXPECT_EQ(box.Find("Extra"), nullptr);
}

TEST_F(SceneTest, ACopyBindsToItsOwnNodesAndToWhatSurroundsTheOriginal)
{
    Build(R"xml(<Node name="List"><Chief/>
        <Node name="Row"><Probe other="#Label" onPoke="Chief.Add; Chief.Add(100); #Label:Hide"/><Node name="Label"/></Node>
      </Node>)xml");
    // The copy has no parent, so it can reach Chief only through what the original Row was bound
    // to.
    Node& copy = Prefab(&Find("Row")).Instantiate(nullptr);
    copy.Get<Probe>()->onPoke.Emit(3);

    EXPECT_EQ(copy.Get<Probe>()->other->parent(), &copy);
    // The plain Add receives the emitted 3, and Add(100) its own fixed argument: 0 + 3 + 100 =
    // 103.
    EXPECT_EQ(Find<Chief>("List").amount, 103);
    EXPECT_FALSE(copy.Find("Label")->IsActive());
    EXPECT_TRUE(Find("List").Find("Label")->IsActive());
}

TEST_F(SceneTest, TheLoaderRefusesWhatItDoesNotKnowAndLeavesNothingBehind)
{
    // Defining these circles is accepted. They are refused when something uses them, as the last
    // two cases do.
    Define(R"(<Template name="Loop"><Use template="Loop"/></Template>
        <Machine name="Hen" base="Egg"/><Machine name="Egg" base="Hen"/>)");
    const std::pair<const char*, const char*> cases[] = {
        {"\n\n<Node sise='1 1'/>", "test.xml:3: sise"},
        {"<Node><Probe amont='1'/></Node>", "amont"},
        {"<Node><Probe amount='x'/></Node>", "no whole number"},
        {"<Node><Prob/></Node>", "<Prob>"},
        {"<Node><Needy/></Node>", "needs the attribute probe"},
        {"<Node><Needy probe='#'/></Node>", "without the component"},
        {"<Node><Probe other='#Nobody'/></Node>", "finds no node"},
        {"<Node><Probe other='#Twin'/><Node name='Twin'/><Node name='Twin'/></Node>", "several nodes"},
        {"<Node><Probe onPoke='Probe.Subtract'/></Node>", "no handler"},
        {"<Image sprite='No/Such'/>", "finds no picture"},
        {"<Node style='Nope'/>", "no style"},
        {"<Use template='Loop'/>", "uses itself"},
        {"<Node><Animator machine='Hen'/></Node>", "in a circle"},
    };
    for (const auto& [xml, message] : cases)
    {
        const auto build = [&] { Build(xml); };
        EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
        // Some cases fail after nodes have been made, so a refused build has to take its
        // half-built tree away again.
        EXPECT_EQ(Scene::root().childCount(), 0) << xml;
    }
    // The scene parses as XML, but none of its nodes carries the Chief it names as controller.
    const XmlDocument headless = XmlDocument::Parse("<Scene controller='Chief'><Node/></Scene>", "test.xml");
    EXPECT_THROW(Library::Get().ReadScene(headless), ContentError);
}

TEST_F(SceneTest, RectanglesFollowAnchorsAndMargins)
{
    Build(
        R"(<Node at="100 100" size="200 100"><Node name="Bar" anchor="fill-top" size="0 20" margin="10 0 30 0"/></Node>)");
    // The parent spans 0 to 200 across and 50 to 150 up. Margins of 10 and 30 leave 10 to 170, and
    // the height of 20 hangs from the top edge: 130 to 150.
    EXPECT_EQ(Find("Bar").worldRect(), (Rect{{10, 130}, {170, 150}}));
}

TEST_F(SceneTest, ReparentingKeepsThePlaceOnScreenUnderAMirroredParent)
{
    Build(R"(<Node at="50 0 2" scale="-2 2" rotation="90"><Node name="Child" at="10 5 1" rotation="30"/></Node>)");
    Node& child = Find("Child");
    const Affine before = child.localToWorld();
    child.SetParent(nullptr);
    const Affine after = child.localToWorld();
    // The point lies away from the origin, so a lost mirroring or turn would show and not just a
    // shifted position.
    EXPECT_LT(Length(after.Point({3, 4}) - before.Point({3, 4})), 1e-3f);
    // Depths add up along the parents: 2 + 1 = 3.
    EXPECT_EQ(after.z, 3);
}

TEST_F(SceneTest, PointQueriesFindRunningCollidersNearestFirst)
{
    Build(R"(<Node name="Far" at="0 0 5"><Collider size="20 20"/></Node>
             <Node name="Near" at="5 0 1"><Collider size="20 20"/></Node>
             <Node active="false"><Collider size="20 20"/></Node>)");
    // A lower z is nearer. Far covers x from -10 to 10 and Near from -5 to 15, so both hold 0 but
    // only Near holds 12. The inactive collider also lies at 0 and is not found.
    EXPECT_THAT(Collider::At({0, 0}), ElementsAre(&Find<Collider>("Near"), &Find<Collider>("Far")));
    EXPECT_THAT(Collider::At({12, 0}), ElementsAre(&Find<Collider>("Near")));
}

} // namespace
} // namespace ox
