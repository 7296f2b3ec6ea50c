/*
 * Starts the engine's services, advances them frame by frame and shuts them down. The order within
 * each of the three is significant, since later steps use what earlier ones have set up or
 * changed.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/graphics/GraphicsComponents.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Content.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Components.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiComponents.h"

#include <malloc.h>

namespace ox
{
namespace
{

void RegisterEngineComponents()
{
    Components::Register<Animator>("Animator");
    Components::Register<Collider>("Collider");
    RegisterGraphicsComponents();
    RegisterUiComponents();
}

/// Left alone, every thread would keep a heap as large as the most it has ever needed.
void ShareOneHeap()
{
#ifdef M_ARENA_MAX
    // Limits the allocator to one arena, which all threads then share; without the macro nothing
    // is changed.
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace

Engine::Engine(const EngineOptions& options)
{
    ShareOneHeap();
    Content::SetRoot(options.contentDir);
    if (!options.configFile.empty())
        BuildSettings::OverrideFromFile(options.configFile);
    if (options.seed)
        Random::Seed(*options.seed);
    Application::SetDataDir(options.dataDir);
    Preferences::Open(options.dataDir);
    RegisterEngineComponents();
}

Engine::~Engine()
{
    // Tasks go first, so none can resume on nodes that are gone. Preferences are flushed after the
    // scene, to include what it writes while ending.
    Tasks::DropAll();
    Scene::TearDown();
    Preferences::Flush();
    Process::End();
}

void Engine::Step(float realSeconds)
{
    // Comes first because the tweens and updates below read this frame's `deltaTime`.
    Time::Advance(realSeconds);
    Input::Process();
    Http::Poll();
    Tasks::Resume();
    Log::Guard([] { Scene::timerStep().Emit(); });
    Tween::AdvanceAll(Time::deltaTime());
    Scene::RunUpdates();
    Log::Guard(Layout::RebuildAll);
    // Kept in a variable so that the tasks run before `FinishFrame` and both always happen.
    const bool tasksRan = Tasks::ResumeAtEndOfFrame();
    // What is drawn next must show neither rows that were just added or destroyed nor a new scene in disorder.
    if (Scene::FinishFrame() || tasksRan)
        Log::Guard(Layout::RebuildAll);
    Preferences::WriteBehind();
    // Sound is given the real seconds, not `deltaTime`.
    Audio::Update(realSeconds);
}

} // namespace ox
