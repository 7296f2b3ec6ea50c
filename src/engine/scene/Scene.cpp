/*
 * Keeps the running scene in one SceneState and carries it through a frame. Enabled components
 * join the running list, RunUpdates goes through it once for each step, and FinishFrame then
 * destroys doomed nodes, loads the requested scene and closes the gaps in the list. Destroying and
 * loading wait until then because components may ask for either in the middle of a step.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/scene/Library.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneBuilder.h"

#include <algorithm>
#include <map>
#include <optional>

namespace ox
{
namespace
{

struct SceneState
{
    Node* root = nullptr;
    std::string name;
    std::optional<std::string> nextName;
    /// In the order they were enabled. One that stops leaves a null until the end of the frame.
    std::vector<Component*> running;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Node>> doomed;
    std::vector<Ref<Node>> kept;
    Signal<> timerStep;
};

SceneState& State()
{
    return Process::Get<SceneState>();
}

/// By scene. Like the kinds of components, they are given once for the whole program.
std::map<std::string, Scene::Herald, std::less<>>& Heralds()
{
    static std::map<std::string, Scene::Herald, std::less<>> heralds;
    return heralds;
}

bool IsKept(const Node* node)
{
    return std::ranges::any_of(State().kept, [node](const Ref<Node>& kept) { return kept == node; });
}

} // namespace

void Scene::Load(std::string name)
{
    // A second call in the same frame replaces the first.
    State().nextName = std::move(name);
}

void Scene::Announce(const std::string& name, float seconds)
{
    if (const auto herald = Heralds().find(name); herald != Heralds().end())
        Log::Guard([&] { herald->second(seconds); });
}

void Scene::SetHerald(const std::string& name, Herald herald)
{
    Heralds()[name] = std::move(herald);
}

const std::string& Scene::name()
{
    return State().name;
}

Node& Scene::root()
{
    if (!State().root)
        State().root = new Node;
    return *State().root;
}

void Scene::KeepAcrossLoads(Node& node)
{
    node.SetParent(nullptr);
    std::erase(State().kept, nullptr);
    State().kept.push_back(&node);
}

Signal<>& Scene::timerStep()
{
    return State().timerStep;
}

std::size_t Scene::AddRunning(Component& component)
{
    SceneState& state = State();
    // A component that is enabled again after its Start is not queued for another.
    if (!component._started)
        state.unstarted.push_back(&component);
    state.running.push_back(&component);
    return state.running.size() - 1;
}

void Scene::RemoveRunning(std::size_t index)
{
    // Erasing here would shift the indices that other components hold and upset a step that is
    // going through the list.
    State().running[index] = nullptr;
}

void Scene::CompactRunning()
{
    std::vector<Component*>& running = State().running;
    // From [A, null, B, null, C] the first gap is 1: A keeps its index, B becomes 1 and C becomes
    // 2. Without a gap the loop below does nothing.
    const auto firstGap = static_cast<std::size_t>(std::ranges::find(running, nullptr) - running.begin());
    std::erase(running, nullptr);
    for (std::size_t i = firstGap; i < running.size(); ++i)
        running[i]->_runningIndex = i;
}

void Scene::NotifyFocus(bool focused)
{
    for (Component* component : std::vector(State().running))
        if (component && component->IsRunning())
            Log::Guard([&] { component->OnApplicationFocus(focused); });
}

void Scene::RunUpdates()
{
    RunStep(&Component::Update);
    RunStep(&Component::Animate);
    RunStep(&Component::LateUpdate);
}

void Scene::StartPending()
{
    // Start may enable further components, which land in the emptied list and get their turn in
    // the next round. One that was disabled meanwhile is dropped unstarted and queued again when
    // it is next enabled. One queued twice starts once, thanks to `_started`.
    while (!State().unstarted.empty())
        for (const Ref<Component>& component : std::exchange(State().unstarted, {}))
            if (component && component->IsRunning() && !std::exchange(component->_started, true))
                Log::Guard([&] { component->Start(); });
}

void Scene::RunStep(void (Component::*step)())
{
    StartPending();
    // A component enabled during the step joins the next one.
    const std::vector<Component*>& running = State().running;
    for (std::size_t i = 0, count = running.size(); i < count; ++i)
        if (Component* component = running[i])
            Log::Guard([=] { (component->*step)(); });
}

bool Scene::FinishFrame()
{
    // Read first, since the work below clears both.
    const bool changesTree = !State().doomed.empty() || State().nextName;
    DestroyPending();
    if (State().nextName)
        Log::Guard(LoadPending);
    CompactRunning();
    return changesTree;
}

void Scene::DestroyLater(Node& node)
{
    State().doomed.push_back(&node);
}

void Scene::DestroyPending()
{
    while (!State().doomed.empty())
    {
        // Taken out of the state, so that nodes doomed by the callbacks below gather for another
        // round. Each pass finishes before the next, so OnDestroy runs while all nodes of the
        // round still exist. A node listed twice is null by its second turn, and deleting null
        // does nothing.
        const std::vector<Ref<Node>> nodes = std::exchange(State().doomed, {});
        for (const Ref<Node>& node : nodes)
        {
            if (!node)
                continue;
            node->_dying = true;
            node->SetActive(false);
        }
        for (const Ref<Node>& node : nodes)
            if (node)
                NotifyDestroyed(*node);
        for (const Ref<Node>& node : nodes)
            delete node.Get();
    }
}

void Scene::NotifyDestroyed(const Node& node)
{
    // Clearing `_created` gives a component one OnDestroy even if both its node and a node above
    // it are doomed.
    for (Component* component : node.ComponentsInTree(true))
        if (std::exchange(component->_created, false))
            Log::Guard([=] { component->OnDestroy(); });
}

void Scene::DestroyAllButKept()
{
    // A component that is going may leave a node at the top of the scene, which belongs to the old scene too.
    while (!std::ranges::all_of(root().children(), IsKept))
    {
        for (Node* node : root().children())
            if (!IsKept(node))
                node->Destroy();
        DestroyPending();
    }
}

void Scene::LoadPending()
{
    // Cleared before the work, so that a Load called while this scene is being set up stays for
    // the next frame's end.
    const std::string name = *std::exchange(State().nextName, std::nullopt);
    // Looked up before anything is torn down: if this throws, the old scene is still whole.
    const SceneBlueprint& blueprint = Library::Get().GetScene(name);
    DestroyAllButKept();
    // Set between the two scenes: OnDestroy in the old one still reads the old name, and the new
    // one's components read theirs.
    State().name = name;
    SceneBuilder::Build(blueprint);
    // The scene is drawn before the next frame begins, and must not be seen half set up.
    StartPending();
    DestroyPending();
}

void Scene::TearDown()
{
    // With nothing kept, the call below empties the whole tree.
    State().kept.clear();
    DestroyAllButKept();
    delete std::exchange(State().root, nullptr);
}

} // namespace ox
