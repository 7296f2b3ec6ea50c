#include "engine/graphics/Foresight.h"

#include "engine/core/Numbers.h"
#include "engine/core/Process.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/graphics/DisplayList.h"
#include "engine/graphics/render/BitmapCache.h"
#include "engine/graphics/render/Frame.h"
#include "engine/platform/Application.h"
#include "engine/scene/Library.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

namespace ox
{
namespace
{

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// Only a frame whose drawing was quicker than this gets work ahead, which begins no new node once the drawing and the
/// work ahead have taken this long, and runs for so long at most: so the work ahead does not make a frame one of the
/// slow ones, such as the first frames of a window that fades in over a busy scene.
constexpr milliseconds QuickFrame(6);
constexpr milliseconds AheadTime(2);
/// A scene's first frames, in which it starts, are left alone.
constexpr int StartingFrames = 2;
/// How often the scene is searched again for nodes that have been added or hidden, and how often all that it does
/// not show is made ready again, since the cache forgets what has gone unused the longest.
constexpr int FramesBetweenSearches = 30;
constexpr int FramesBetweenRenewals = 600;
/// What is made ahead stops short of the bitmap cache's budget, so that it pushes out nothing, and adds nothing to the
/// memory that the cache may take.
constexpr float CacheShare = 0.9f;

struct State
{
    std::string scene;
    std::int64_t firstFrame = 0;
    /// Whether its first quick frame after those in which it starts has come.
    bool hasStarted = false;
    /// Nodes whose own visuals are to be made ready; their children follow them.
    std::deque<Ref<Node>> waiting;
    /// The unseen nodes that have been taken up. A node that is gone reads as null.
    std::unordered_map<const Node*, Ref<Node>> found;
    std::int64_t lastSearch = -FramesBetweenSearches;
    std::int64_t lastRenewal = 0;

    void Search()
    {
        lastSearch = Time::frameCount();
        if (lastSearch >= lastRenewal + FramesBetweenRenewals)
        {
            lastRenewal = lastSearch;
            found.clear();
        }
        for (Node* node : FindUnseenNodes())
            if (Ref<Node>& known = found[node]; known != node)
            {
                known = node;
                waiting.push_back(node);
            }
    }

    /// False once there is nothing left to do for now.
    bool PrepareOne()
    {
        if (waiting.empty() && Time::frameCount() >= lastSearch + FramesBetweenSearches)
            Search();
        if (waiting.empty())
            return false;
        const Ref<Node> node = waiting.front();
        waiting.pop_front();
        if (!node)
            return true;
        Frame::Foresee(*node);
        const std::vector<Node*>& children = node->children();
        waiting.insert(waiting.begin(), children.begin(), children.end());
        return true;
    }
};

bool HasRoom()
{
    const auto& cache = Process::Get<BitmapCache>();
    return static_cast<float>(cache.bytes()) < BitmapCache::budgetBytes() * CacheShare;
}

/// What `paint` asks for is kept as if in use until the scene that loads in so many seconds has started.
template <class Paint>
void HoldUntilDue(float seconds, Paint paint)
{
    auto& cache = Process::Get<BitmapCache>();
    // The frame that loads the scene, and the next, in which it starts.
    constexpr int LoadingFrames = 2;
    cache.HoldNewFor(CeilToInt(seconds * static_cast<float>(Application::targetFrameRate())) + LoadingFrames);
    try
    {
        paint();
    }
    catch (...)
    {
        cache.HoldNewFor(0);
        throw;
    }
    cache.HoldNewFor(0);
}

} // namespace

void Foresight::PrepareComing(const Node& top, float scale, float seconds)
{
    if (Process::Get<BitmapCache>().HasDrawn())
        HoldUntilDue(seconds, [&] { Frame::ForeseeComing(top, scale); });
}

void Foresight::PrepareScene(const std::string& name, float seconds, std::span<const std::string_view> roots)
{
    if (!Process::Get<BitmapCache>().HasDrawn())
        return;
    Node& coming = Node::Create("Coming" + name);
    coming.SetActive(false);
    try
    {
        SceneBuilder::BuildInactive(Library::Get().GetScene(name), coming, roots);
        HoldUntilDue(seconds, [&] { Frame::ForeseeScene(coming); });
    }
    catch (...)
    {
        coming.Destroy();
        throw;
    }
    coming.Destroy();
}

void Foresight::Step(Clock::duration frameTime)
{
    State& state = Process::Get<State>();
    if (state.scene != Scene::name())
    {
        state = {Scene::name(), Time::frameCount()};
        // Its first frame, just drawn, has taken what was made ready for it; the rest need not wait any longer.
        Process::Get<BitmapCache>().LetGoOfHeld();
    }
    if (frameTime >= QuickFrame || Time::frameCount() < state.firstFrame + StartingFrames)
        return;
    // What only the scenes before it showed goes once it has started, to leave room for what it does not show yet.
    if (!std::exchange(state.hasStarted, true))
        Process::Get<BitmapCache>().ForgetUnused();
    if (!HasRoom())
        return;
    const Clock::time_point end = Clock::now() + std::min<Clock::duration>(AheadTime, QuickFrame - frameTime);
    while (Clock::now() < end && state.PrepareOne())
    {
    }
}

} // namespace ox
